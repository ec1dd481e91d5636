// Gradients: their stops, and the tables that colour a pixel from its position along one.
#pragma once

#include <cstdint>
#include <vector>

#include "flaexport/raster/pixel.h"

namespace kestrow {

// Locations along a gradient are percentages.
constexpr int32_t kGradientEnd = 100;

struct GradientStop {
  enum class Type { kColor, kOpacity, kBoth };

  // The colour, with the opacity as its alpha. The type says which of the two count.
  Pixel value;
  int32_t location = 0;
  Type type = Type::kBoth;

  bool operator==(const GradientStop&) const = default;
};

// In order of location. Unless it is empty, it has a stop of both types at either end.
using Gradient = std::vector<GradientStop>;

// One gradient from separate lists of colour stops and opacity stops. Empty if either list is.
Gradient mergeStops(Gradient colors, Gradient opacities);

// Colour and opacity run straight from stop to stop.
class GradientRamp {
 public:
  enum class Layout {
    kPlain,
    // From the middle outwards, both ways.
    kCentred,
  };

  // The gradient is not empty. A ramp too short to show it holds the first stop. A position
  // outside the ramp is wrapped around at most `repeat` times, then takes the nearer end.
  GradientRamp(const Gradient& gradient, int32_t size, Layout layout = Layout::kPlain,
               int32_t repeat = 0);

  // The colour's alpha is 0.
  Pixel colorAt(int32_t position) const { return pixelAt(position).withAlpha(0); }
  uint8_t opacityAt(int32_t position) const { return pixelAt(position).alpha; }
  Pixel pixelAt(int32_t position) const;

 private:
  using Channel = uint8_t Pixel::*;

  void fillChannel(const Gradient& gradient, Channel channel, Layout layout);
  void fillSegment(Channel channel, const GradientStop& from, const GradientStop& to,
                   Layout layout);
  void fillRun(Channel channel, int32_t first, int32_t count, int32_t direction, double value,
               double target);
  int32_t size() const { return static_cast<int32_t>(entries_.size()); }

  std::vector<Pixel> entries_;
  int32_t repeat_;
};

}  // namespace kestrow
