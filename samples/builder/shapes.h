// Smooth-edged shapes and blends to paint layers with.
#pragma once

#include "samples/builder/document.h"

namespace builder {

struct Point {
  double x;
  double y;
};

// The distance from a point to the shape's edge, negative inside.
using Shape = std::function<double(Point)>;

Shape disc(Point centre, double radius);
Shape polyline(const std::vector<Point>& points, double thickness);
Shape polygon(std::vector<Point> corners);
Shape united(const std::vector<Shape>& shapes);

// Opaque. A share of 0 gives the first colour, and 1 the second.
Pixel mixed(Pixel first, Pixel second, double share);

// Two or more colours, evenly spaced from one line to the other.
Painter verticalBlend(int32_t top, int32_t bottom, const std::vector<Pixel>& colors);

// The paint inside the shape, and transparent outside.
Painter filled(const Shape& shape, const Painter& paint);

}  // namespace builder
