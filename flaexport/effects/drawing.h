// How the effects look, whichever form of record described them. Each function draws one effect on
// an image and returns the result.
#pragma once

#include <cstdint>
#include <optional>

#include "flaexport/raster/adjust.h"
#include "flaexport/raster/layer_image.h"

namespace kestrow {

// The arguments of scaleOpacity.
struct Strength {
  int32_t boost;
  int32_t percent;
};

// The boost that doubles alpha.
constexpr int32_t kDoubled = 100;

// A shadow or a glow: the image's silhouette, blurred, moved and coloured.
struct Halo {
  int32_t blur;
  Strength strength;
  Pixel color;
  Offset shift = {};
  std::optional<AlphaTable> contour = {};
};

// A step of `distance` in the direction `radians`, clockwise from the right.
Offset offsetAlong(double radians, int32_t distance);

// Where a shadow falls when the light comes from `degrees`.
Offset shadowOffset(int32_t degrees, int32_t distance);

// Throws kTooLarge unless an effect may grow the image to `bounds`.
void requireRoom(const LayerImage& image, const Rect& bounds);

// The same for growing it on every side by the radius of a blur.
void requireRoomForBlur(const LayerImage& image, int32_t blur);

// Paints an image of the same bounds over it.
LayerImage drawOverlay(const LayerImage& image, LayerImage overlay, Strength strength);

LayerImage drawColorOverlay(const LayerImage& image, Pixel color, int32_t percent);
LayerImage drawDropShadow(const LayerImage& image, const Halo& shadow);
LayerImage drawInnerGlow(const LayerImage& image, const Halo& glow, bool fromEdge);

// Where the moved silhouette does not reach at all, the shadow has the colour's own alpha.
LayerImage drawInnerShadow(const LayerImage& image, const Halo& shadow);

// The glow alone, so that it can be recoloured before it goes under the image.
LayerImage makeOuterGlow(const LayerImage& image, const Halo& glow);

}  // namespace kestrow
