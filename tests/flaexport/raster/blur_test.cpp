/*
 * Compares blurAlpha, pixel by pixel, with a slow average that visits the whole kernel. Noise
 * images of several shapes go through both weightings, and the results must be equal, not merely
 * close, over bounds grown by the radius.
 */
#include "flaexport/raster/blur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kestrow {
namespace {

// The average as it is defined: every cell of the kernel, one by one.
uint8_t plainAverage(const LayerImage& image, int x, int y, double size, DiskWeights weights) {
  const int radius = blurRadius(size);
  uint32_t sum = 0;
  uint32_t total = 0;
  for (int i = -radius; i <= radius; ++i) {
    for (int j = -radius; j <= radius; ++j) {
      const double distance = std::sqrt(i * i + j * j);
      const bool central = weights == DiskWeights::kCentreWeighted && distance <= size * 0.5;
      // Cells weigh 0 outside the disk, 1 inside, and 2 in the inner half if centre-weighted. With
      // size 2.5, distance 1 weighs 2, distance 1.41 weighs 1 and distance 3 nothing. The centre
      // is at distance 0, so the total is never zero, even for size 0.
      const uint32_t weight = (distance <= size) + central;
      sum += weight * image.alphaAt(x + j, y + i);
      total += weight;
    }
  }
  return static_cast<uint8_t>(sum / total);
}

TEST(Blur, EqualsThePlainDefinition) {
  const struct {
    Rect bounds;
    double size;
    // The radius rounds up, 2.5 to 3, and stops at 30; the distance test still uses the full size
    // of 45.
    int radius;
  } cases[] = {{{-3, 4, 30, 9}, 0, 0},
               {{5, -7, 42, 20}, 2.5, 3},
               {{0, 0, 1, 1}, 7, 7},
               {{0, 0, 3, 70}, 30, 30},
               {{0, 0, 9, 2}, 45, 30},
               // Wide enough for the running sums to wrap.
               {{0, 0, 700, 3}, 5, 5}};
  // The default seed is fixed, so a failure repeats.
  std::minstd_rand random;
  for (const auto& each : cases) {
    LayerImage image = LayerImage::blank(each.bounds);
    image.forEachPixel([&](Pixel& pixel) { pixel = {1, 2, 3, clampToByte(random() % 400)}; });
    for (const DiskWeights weights : {DiskWeights::kEven, DiskWeights::kCentreWeighted}) {
      const LayerImage blurred = blurAlpha(image, each.size, weights);
      const Rect bounds = each.bounds.grownBy(each.radius);
      ASSERT_EQ(blurred.bounds(), bounds);
      for (int y = bounds.top; y < bounds.bottom; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x) {
          // The expected colour is zero: the 1, 2, 3 of the source must not survive.
          ASSERT_EQ(blurred.at(x, y), Pixel{.alpha = plainAverage(image, x, y, each.size, weights)})
              << "size " << each.size << " at " << x << ", " << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kestrow
