// Changing every pixel of a colour image alike, in place.
#pragma once

#include <array>
#include <cstdint>

#include "flaexport/raster/layer_image.h"

namespace kestrow {

// The new alpha for each old one.
using AlphaTable = std::array<uint8_t, kOpaque + 1>;

void applyAlphaTable(LayerImage& image, const AlphaTable& table);

// Leaves the alpha as it is.
void fillColor(LayerImage& image, Pixel color);

// Raises alpha by `boost` percent, then takes `percent` of it, but never more than that percentage
// of full opacity.
void scaleOpacity(LayerImage& image, int32_t boost, int32_t percent);

// Steepens alpha, at 100 percent fifteenfold, which turns a blurred edge into a solid band.
void hardenAlpha(LayerImage& image, int32_t percent);

void invertAlpha(LayerImage& image);

}  // namespace kestrow
