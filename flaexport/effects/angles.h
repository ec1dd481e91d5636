// The effects' trigonometry. Their pixels depend on this very value of pi: it decides which way
// a product such as 10 cos 60 is truncated.
#pragma once

namespace kestrow {

constexpr double kPi = 3.141592653;

// Angles of light count anticlockwise, and a document's y runs downwards.
constexpr double lightRadians(double degrees) { return degrees * -0.017453292516666667; }

constexpr double gradientRadians(double degrees) { return degrees * kPi * (1.0 / 180); }

}  // namespace kestrow
