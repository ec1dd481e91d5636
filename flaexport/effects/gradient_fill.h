// Painting an image with a gradient, which is not empty. The fills set colour and alpha, and are
// laid out around the middle of the image.
#pragma once

#include <cstdint>

#include "flaexport/effects/gradient.h"
#include "flaexport/raster/layer_image.h"

namespace kestrow {

// The centred layout gives a reflected gradient. An exactly upright one starts at the top, at 90
// degrees as at -90.
void fillLinearGradient(LayerImage& image, const Gradient& gradient, int32_t degrees,
                        GradientRamp::Layout layout);
void fillRadialGradient(LayerImage& image, const Gradient& gradient);
void fillAngleGradient(LayerImage& image, const Gradient& gradient, int32_t degrees);
void fillDiamondGradient(LayerImage& image, const Gradient& gradient, int32_t degrees);

// Colours each visible pixel by taking its alpha as the position along the gradient.
void colorByAlphaGradient(LayerImage& image, const Gradient& gradient);

}  // namespace kestrow
