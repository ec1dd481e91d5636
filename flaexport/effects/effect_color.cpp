#include "flaexport/effects/effect_color.h"

namespace kestrow {
namespace {

constexpr int32_t kRgbModel = 0;
constexpr int32_t kHsbModel = 1;
constexpr int32_t kCmykModel = 2;

constexpr int32_t kFullComponent = 65535;
constexpr int32_t kDegreesPerSector = 60;

int32_t toByte(int32_t component) { return component * 255 / kFullComponent; }

// The whole range of the component is one turn of the colour wheel.
int32_t toDegrees(int32_t hue) { return (hue * 360 + kFullComponent / 2) / kFullComponent % 360; }

}  // namespace

EffectColor EffectColor::fromComponents(const std::array<uint16_t, 4>& components, int32_t model) {
  const auto [first, second, third, fourth] = components;
  if (model == kHsbModel) return fromHsb(toDegrees(first), toByte(second), toByte(third));
  // Inks are stored inverted, so cyan, magenta and yellow can pass for red, green and blue.
  // Black ink counts only when it is full.
  if (model == kRgbModel || (model == kCmykModel && fourth != 0)) {
    return {toByte(first), toByte(second), toByte(third)};
  }
  return {};
}

EffectColor EffectColor::fromFloats(double red, double green, double blue, double alpha) {
  const auto scaled = [](double fraction) { return truncateToInt(fraction * 255.0); };
  return {scaled(red), scaled(green), scaled(blue), scaled(alpha)};
}

EffectColor EffectColor::fromHsb(int32_t degrees, int32_t saturation, int32_t brightness) {
  // The factor and the shift divide by 60 degrees and by 256 levels of saturation.
  const auto faded = [=](int32_t byDegrees) {
    return brightness - (byDegrees * saturation * brightness * 68 >> 20);
  };
  const int32_t high = brightness;
  const int32_t low = brightness - (saturation * brightness >> 8);
  const int32_t falling = faded(degrees % kDegreesPerSector);
  const int32_t rising = faded(kDegreesPerSector - degrees % kDegreesPerSector);
  switch (degrees / kDegreesPerSector) {
    case 0: return {high, rising, low};
    case 1: return {falling, high, low};
    case 2: return {low, high, rising};
    case 3: return {low, falling, high};
    case 4: return {rising, low, high};
    default: return {high, low, falling};
  }
}

}  // namespace kestrow
