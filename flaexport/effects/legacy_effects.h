// What the parameters of the six legacy effects mean. Each function draws its effect on an image.
// These effects always use their own angle, never the document's.
#pragma once

#include "flaexport/effects/layer_effect.h"
#include "flaexport/raster/layer_image.h"

namespace kestrow {

LayerImage legacyColorFill(const LayerImage& image, const LayerEffect& effect);
LayerImage legacyInnerGlow(const LayerImage& image, const LayerEffect& effect);
LayerImage legacyInnerShadow(const LayerImage& image, const LayerEffect& effect);
LayerImage legacyBevel(const LayerImage& image, const LayerEffect& effect);
LayerImage legacyOuterGlow(const LayerImage& image, const LayerEffect& effect);
LayerImage legacyDropShadow(const LayerImage& image, const LayerEffect& effect);

}  // namespace kestrow
