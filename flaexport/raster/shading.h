// Light and shade worked out from a blurred silhouette.
#pragma once

#include <cstdint>

#include "flaexport/raster/layer_image.h"

namespace kestrow {

enum class BevelSides {
  // Only slopes that rise in the direction of the angle are lit.
  kOne,
  kTwo,
};

// Sets the alpha of `image`, which has the bounds of `relief`, to the light that falls at `radians`
// on the slopes of the relief's alpha. `depth` scales the slopes, in percent. The last row and
// column have no slope and stay as they are.
void shadeBevel(LayerImage& image, double radians, int32_t depth, BevelSides sides,
                const LayerImage& relief);

// Tints `image` by as much as two copies of `blurred` differ, one moved by `shift` and one against
// it; inverted, by as much as they agree. The colour's alpha is the opacity of the full tint.
void satinShade(LayerImage& image, const LayerImage& blurred, Pixel color, Offset shift,
                bool invert);

}  // namespace kestrow
