// One pixel of a colour image, and the ways of getting a number into one of its bytes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kestrow {

constexpr int32_t kOpaque = 255;

// A pixel as a number: blue in the lowest byte, then green, red and alpha.
using ColorWord = uint32_t;

// The colours are not premultiplied.
struct Pixel {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t alpha = 0;

  bool operator==(const Pixel&) const = default;

  static constexpr Pixel fromWord(ColorWord word) {
    return {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8),
            static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 24)};
  }
  constexpr ColorWord word() const {
    return ColorWord{alpha} << 24 | ColorWord{red} << 16 | ColorWord{green} << 8 | blue;
  }
  constexpr Pixel withAlpha(uint8_t newAlpha) const { return {blue, green, red, newAlpha}; }
};
static_assert(sizeof(Pixel) == 4);

constexpr uint8_t clampToByte(int32_t value) {
  return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// The integer part, or the nearest integer that exists. What is not a number gives 0.
inline int32_t truncateToInt(double value) {
  using Limits = std::numeric_limits<int32_t>;
  if (std::isnan(value)) return 0;
  if (value >= Limits::max()) return Limits::max();
  if (value <= Limits::min()) return Limits::min();
  return static_cast<int32_t>(value);
}

inline uint8_t truncateToByte(double value) { return clampToByte(truncateToInt(value)); }

}  // namespace kestrow
