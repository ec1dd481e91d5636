#include "flaexport/effects/gradient_fill.h"

#include <algorithm>
#include <cmath>

#include "flaexport/effects/angles.h"

namespace kestrow {
namespace {

constexpr int32_t kQuarterTurn = 90;
constexpr int32_t kHalfTurn = 180;
constexpr int32_t kFullTurn = 360;
constexpr double kTurnsPerRadian = 0.15915494309644432;

// The length of a line across the image through its middle, `radians` from the vertical.
double spanAt(const LayerImage& image, double radians) {
  const double toTopAndBottom = std::abs(image.height() / std::cos(radians));
  const double sine = std::sin(radians);
  return sine == 0 ? toTopAndBottom : std::min(toTopAndBottom, std::abs(image.width() / sine));
}

// `positionOf` is given each pixel's distances from the middle, to the right and downwards.
template <typename Position>
void fill(LayerImage& image, const GradientRamp& ramp, Position positionOf) {
  if (!image.hasPixels()) return;
  const int32_t middleRow = image.height() / 2;
  const int32_t middleColumn = image.width() / 2;
  for (int32_t i = 0; i < image.height(); ++i) {
    const double dy = i - middleRow;
    double dx = -middleColumn;
    for (Pixel& pixel : image.pixels(image.bounds().top + i)) {
      pixel = ramp.pixelAt(truncateToInt(positionOf(dx, dy)));
      dx += 1;
    }
  }
}

double length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// An angle and the same plus whole turns are one direction. Documents keep theirs from -180 to 180
// degrees, and those are drawn as stored; any other is first brought into that range by whole turns
// (a half turn to 180). The rounding of the fills sets 180 and -180 a pixel apart, as documents
// have always been drawn.
int32_t directionOf(int32_t degrees) {
  if (degrees >= -kHalfTurn && degrees <= kHalfTurn) return degrees;
  const int32_t turned = degrees % kFullTurn;
  if (turned > kHalfTurn) return turned - kFullTurn;
  return turned <= -kHalfTurn ? turned + kFullTurn : turned;
}

}  // namespace

void fillLinearGradient(LayerImage& image, const Gradient& gradient, int32_t degrees,
                        GradientRamp::Layout layout) {
  const int32_t fromVertical = directionOf(degrees) + kQuarterTurn;
  const double theta = gradientRadians(fromVertical);
  const int32_t size = truncateToInt(spanAt(image, theta));
  const int32_t middle = size / 2;
  const GradientRamp ramp(gradient, size, layout);
  if (fromVertical % kHalfTurn == 0) {
    // Straight down or up, where the slope below has no value.
    const double downwards = fromVertical % kFullTurn == 0 ? 1 : -1;
    fill(image, ramp, [=](double, double dy) { return downwards * dy + middle; });
    return;
  }
  const double slope = std::tan(gradientRadians(kQuarterTurn - fromVertical));
  const double cosine = std::cos(theta);
  const double sine = std::sin(theta);
  fill(image, ramp, [=](double dx, double dy) {
    return std::trunc((dx + (dy - std::trunc(slope * dx)) * cosine * sine) / sine) + middle;
  });
}

void fillRadialGradient(LayerImage& image, const Gradient& gradient) {
  fill(image, GradientRamp(gradient, std::min(image.width(), image.height()) / 2), length);
}

void fillAngleGradient(LayerImage& image, const Gradient& gradient, int32_t degrees) {
  const double theta = gradientRadians(directionOf(degrees));
  const int32_t size = truncateToInt(spanAt(image, theta) * kPi);
  fill(image, GradientRamp(gradient, size), [=](double dx, double dy) {
    double angle = std::atan2(dx, dy) + theta;
    while (angle < 0) angle += 2 * kPi;
    return size * angle * kTurnsPerRadian;
  });
}

void fillDiamondGradient(LayerImage& image, const Gradient& gradient, int32_t degrees) {
  const double theta = gradientRadians(directionOf(degrees));
  const int32_t size = truncateToInt(spanAt(image, theta)) / 2;
  fill(image, GradientRamp(gradient, size), [=](double dx, double dy) {
    const double angle = std::atan2(dx, dy) + theta;
    return std::max(std::abs(std::sin(angle)), std::abs(std::cos(angle))) * length(dx, dy);
  });
}

void colorByAlphaGradient(LayerImage& image, const Gradient& gradient) {
  const GradientRamp ramp(gradient, kOpaque + 1);
  image.forEachPixel([&](Pixel& pixel) {
    if (pixel.alpha != 0) pixel = ramp.colorAt(pixel.alpha).withAlpha(pixel.alpha);
  });
}

}  // namespace kestrow
