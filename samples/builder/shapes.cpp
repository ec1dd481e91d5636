/*
 * Describes shapes as signed distance functions and turns them into soft-edged painters. Distances
 * to segments or circles are combined by taking the smallest, and filled() samples the result at
 * pixel centres to get the alpha, while the colour comes from another painter such as
 * verticalBlend(). The returned functions hold copies of their inputs, so they can outlive the
 * arguments they were made from.
 */
#include "samples/builder/shapes.h"

#include <algorithm>
#include <cmath>

namespace builder {
namespace {

double distanceToSegment(Point point, Point from, Point to) {
  const Point along{to.x - from.x, to.y - from.y};
  const Point away{point.x - from.x, point.y - from.y};
  // The nearest point is the projection onto the line, held between the two ends. The ends must
  // differ, as the squared length is the divisor.
  const double share = std::clamp(
      (away.x * along.x + away.y * along.y) / (along.x * along.x + along.y * along.y), 0.0, 1.0);
  return std::hypot(away.x - share * along.x, away.y - share * along.y);
}

// Whether a ray from the point to the right meets the segment.
bool crosses(Point point, Point from, Point to) {
  // Comparing both ends in the same strict way makes a corner where the outline passes through the
  // ray's height count once. It also keeps a level edge from reaching the division.
  return (from.y > point.y) != (to.y > point.y) &&
         point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
}

}  // namespace

Shape disc(Point centre, double radius) {
  return [=](Point point) { return std::hypot(point.x - centre.x, point.y - centre.y) - radius; };
}

Shape polyline(const std::vector<Point>& points, double thickness) {
  return [=](Point point) {
    double nearest = HUGE_VAL;
    for (size_t i = 1; i < points.size(); ++i) {
      nearest = std::min(nearest, distanceToSegment(point, points[i - 1], points[i]));
    }
    return nearest - thickness / 2;
  };
}

Shape polygon(std::vector<Point> corners) {
  // Repeating the first corner closes the outline for both the distance and the crossing count, so
  // callers leave it out. There must be at least one corner.
  corners.push_back(corners.front());
  return [corners, edge = polyline(corners, 0)](Point point) {
    bool inside = false;
    for (size_t i = 1; i < corners.size(); ++i) {
      inside ^= crosses(point, corners[i - 1], corners[i]);
    }
    return inside ? -edge(point) : edge(point);
  };
}

Shape united(const std::vector<Shape>& shapes) {
  return [=](Point point) {
    double nearest = HUGE_VAL;
    for (const Shape& shape : shapes) nearest = std::min(nearest, shape(point));
    return nearest;
  };
}

Pixel mixed(Pixel first, Pixel second, double share) {
  const auto mix = [&](uint8_t Pixel::*byte) {
    return static_cast<uint8_t>(std::lround(std::lerp(first.*byte, second.*byte, share)));
  };
  return {mix(&Pixel::blue), mix(&Pixel::green), mix(&Pixel::red), kestrow::kOpaque};
}

Painter verticalBlend(int32_t top, int32_t bottom, const std::vector<Pixel>& colors) {
  return [=](int32_t, int32_t y) {
    const size_t steps = colors.size() - 1;
    const double place = std::clamp(static_cast<double>(y - top) / (bottom - top), 0.0, 1.0) *
                         static_cast<double>(steps);
    // On the bottom line place equals steps, so the step is held back to keep step + 1 in range:
    // with four colours, place 3 gives step 2 and a share of 1.
    const size_t step = std::min(static_cast<size_t>(place), steps - 1);
    return mixed(colors[step], colors[step + 1], place - static_cast<double>(step));
  };
}

Painter filled(const Shape& shape, const Painter& paint) {
  return [=](int32_t x, int32_t y) {
    // An edge through the pixel's centre gives half coverage. Half a pixel further in gives full
    // coverage, and half a pixel out gives none.
    const double coverage = std::clamp(0.5 - shape({x + 0.5, y + 0.5}), 0.0, 1.0);
    return paint(x, y).withAlpha(static_cast<uint8_t>(std::lround(coverage * kestrow::kOpaque)));
  };
}

}  // namespace builder
