// Small images, made from and turned into values that a test can write out.
#pragma once

#include <vector>

#include "flaexport/raster/layer_image.h"
#include "samples/builder/document.h"

namespace kestrow {

using Rows = std::vector<std::vector<int>>;

inline LayerImage painted(const Rect& bounds, const builder::Painter& painter) {
  LayerImage image = LayerImage::blank(bounds);
  for (int32_t y = bounds.top; y < bounds.bottom; ++y) {
    for (int32_t x = bounds.left; x < bounds.right; ++x) image.at(x, y) = painter(x, y);
  }
  return image;
}

// One channel, from the top.
inline Rows rowsOf(const LayerImage& image, uint8_t Pixel::*channel = &Pixel::alpha) {
  Rows rows;
  for (int32_t y = image.bounds().top; y < image.bounds().bottom; ++y) {
    rows.emplace_back();
    for (const Pixel& pixel : image.pixels(y)) rows.back().push_back(pixel.*channel);
  }
  return rows;
}

}  // namespace kestrow
