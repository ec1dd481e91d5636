// Bevels and embossing: the blurred silhouette taken as a relief, and lit from two opposite sides.
#pragma once

#include <cstdint>

#include "flaexport/raster/layer_image.h"

namespace kestrow {

struct Bevel {
  enum class Style { kOuter, kInner, kEmboss, kPillowEmboss, kOther };

  struct Light {
    Pixel color;
    int32_t percent;
  };

  Style style;
  int32_t degrees;
  int32_t blur;
  // From 0 to 100. It both steepens the relief and boosts the light.
  int32_t depth;
  // The light along the angle, and the one against it.
  Light first;
  Light second;
};

LayerImage drawBevel(const LayerImage& image, const Bevel& bevel);

}  // namespace kestrow
