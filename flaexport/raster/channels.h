// Moving single bytes of pixels about, within an image or between two.
#pragma once

#include <cstddef>
#include <cstdint>

#include "flaexport/raster/layer_image.h"

namespace kestrow {

// Calls `visit` with the first byte of each pixel of `image` and that of the pixel as far from the
// top left of `other`, which is at least as large and may have another depth.
template <typename Visit>
void forEachPixelPair(LayerImage& image, const LayerImage& other, Visit visit) {
  if (!image.hasPixels()) return;
  for (int32_t i = 0; i < image.height(); ++i) {
    const auto row = image.row(image.bounds().top + i);
    const auto otherRow = other.row(other.bounds().top + i);
    for (int32_t j = 0; j < image.width(); ++j) {
      visit(&row[j * image.bytesPerPixel()], &otherRow[j * other.bytesPerPixel()]);
    }
  }
}

// Sets byte `to` of every pixel from byte `from` of the source's. The two may be one image.
inline void copyChannelByte(LayerImage& image, size_t to, const LayerImage& source, size_t from) {
  forEachPixelPair(image, source,
                   [=](uint8_t* pixel, const uint8_t* other) { pixel[to] = other[from]; });
}

inline void setChannelByte(LayerImage& image, size_t to, uint8_t value) {
  forEachPixelPair(image, image, [=](uint8_t* pixel, const uint8_t*) { pixel[to] = value; });
}

}  // namespace kestrow
