/*
 * Changes the pixels of an image in place. Rules for alpha are worked out once for each of the 256
 * possible values, clamped to a byte and stored in a table, which then replaces every pixel's
 * alpha by lookup.
 */
#include "flaexport/raster/adjust.h"

#include <algorithm>

namespace kestrow {
namespace {

constexpr double kFullHardening = 15.0;

template <typename Rule>
void mapAlpha(LayerImage& image, Rule rule) {
  AlphaTable table;
  for (int32_t alpha = 0; alpha <= kOpaque; ++alpha) table[alpha] = truncateToByte(rule(alpha));
  applyAlphaTable(image, table);
}

}  // namespace

void applyAlphaTable(LayerImage& image, const AlphaTable& table) {
  image.forEachPixel([&](Pixel& pixel) { pixel.alpha = table[pixel.alpha]; });
}

void fillColor(LayerImage& image, Pixel color) {
  image.forEachPixel([=](Pixel& pixel) { pixel = color.withAlpha(pixel.alpha); });
}

void scaleOpacity(LayerImage& image, int32_t boost, int32_t percent) {
  // With boost 50 and percent 80 the cap is 204. Alpha 100 rises to 150 and ends at 120, while
  // alpha 200 reaches 240 and is cut to 204.
  const double cap = percent * double{kOpaque} * 0.01;
  mapAlpha(image, [=](double alpha) {
    const double boosted = boost > 0 ? boost * 0.01 * alpha + alpha : alpha;
    return std::min(percent * boosted * 0.01, cap);
  });
}

void hardenAlpha(LayerImage& image, int32_t percent) {
  const double factor = percent * 0.01 * kFullHardening;
  mapAlpha(image, [=](double alpha) { return alpha * factor; });
}

void invertAlpha(LayerImage& image) {
  mapAlpha(image, [](double alpha) { return kOpaque - alpha; });
}

}  // namespace kestrow
