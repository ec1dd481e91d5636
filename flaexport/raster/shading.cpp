#include "flaexport/raster/shading.h"

#include <algorithm>
#include <cmath>

#include "flaexport/raster/composite.h"

namespace kestrow {
namespace {

struct Light {
  double cosine;
  double sine;
  BevelSides sides;
};

uint8_t bevelLight(int32_t alpha, Offset slope, const Light& light) {
  if (slope == Offset{}) return 0;
  const double dot = slope.x * light.cosine + slope.y * light.sine;
  const bool twoSided = light.sides == BevelSides::kTwo;
  if (!twoSided && dot < 0) return 0;
  const double facing = dot / std::sqrt(slope.x * slope.x + slope.y * slope.y);
  const double direct = alpha * (facing < 0 ? facing + 1 : facing);
  const double grazing = twoSided && dot > 0 ? alpha * (1 - facing) : 0;
  return truncateToByte(std::max(direct, grazing));
}

}  // namespace

void shadeBevel(LayerImage& image, double radians, int32_t depth, BevelSides sides,
                const LayerImage& relief) {
  if (!image.hasPixels()) return;
  const Light light{std::cos(radians), std::sin(radians), sides};
  const int32_t percent = depth == 0 ? 1 : depth;
  for (int32_t y = image.bounds().top; y < image.bounds().bottom - 1; ++y) {
    const auto row = image.pixels(y);
    const auto heights = relief.pixels(y);
    const auto heightsBelow = relief.pixels(y + 1);
    for (size_t i = 0; i + 1 < row.size(); ++i) {
      const int32_t alpha = heights[i].alpha;
      const Offset slope{(heights[i + 1].alpha - alpha) * percent / 100,
                         (heightsBelow[i].alpha - alpha) * percent / 100};
      row[i].alpha = bevelLight(alpha, slope, light);
    }
  }
}

void satinShade(LayerImage& image, const LayerImage& blurred, Pixel color, Offset shift,
                bool invert) {
  const double opacity = color.alpha * (1.0 / kOpaque);
  for (int32_t y = image.bounds().top; y < image.bounds().bottom; ++y) {
    for (int32_t x = image.bounds().left; x < image.bounds().right; ++x) {
      const int32_t difference = std::abs(blurred.alphaAt(x + shift.x, y + shift.y) -
                                          blurred.alphaAt(x - shift.x, y - shift.y));
      const int32_t strength = invert ? kOpaque - difference : difference;
      if (strength == 0) continue;
      Pixel& pixel = image.at(x, y);
      pixel = tint(color.withAlpha(truncateToByte(opacity * strength)), pixel);
    }
  }
}

}  // namespace kestrow
