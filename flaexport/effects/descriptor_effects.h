// What the parameters of the ten descriptor effects mean. Each function draws its effect on an
// image. The effects are approximations: noise, choke, softening, depth, altitude, scale, a
// stroke's opacity and a gradient's reversal, alignment and offset make no difference.
#pragma once

#include "flaexport/effects/layer_effect.h"
#include "flaexport/raster/layer_image.h"

namespace kestrow {

LayerImage fxSolidFill(const LayerImage& image, const LayerEffect& effect);
LayerImage fxPatternOverlay(const LayerImage& image, const LayerEffect& effect);
LayerImage fxStroke(const LayerImage& image, const LayerEffect& effect);
LayerImage fxGradientOverlay(const LayerImage& image, const LayerEffect& effect);
LayerImage fxSatin(const LayerImage& image, const LayerEffect& effect);
LayerImage fxInnerGlow(const LayerImage& image, const LayerEffect& effect);
LayerImage fxInnerShadow(const LayerImage& image, const LayerEffect& effect);
LayerImage fxBevelEmboss(const LayerImage& image, const LayerEffect& effect);
LayerImage fxOuterGlow(const LayerImage& image, const LayerEffect& effect);
LayerImage fxDropShadow(const LayerImage& image, const LayerEffect& effect);

}  // namespace kestrow
