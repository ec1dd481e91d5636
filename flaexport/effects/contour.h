// Contours: curves that reshape the fall-off of a blurred effect.
#pragma once

#include <cstdint>
#include <vector>

#include "flaexport/raster/adjust.h"

namespace kestrow {

// A point of a contour, where x is the alpha before and y the alpha after, or a pattern's phase.
struct EffectPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool corner = true;

  bool operator==(const EffectPoint&) const = default;
};

// In order of x.
using Contour = std::vector<EffectPoint>;

// Joins the points, of which there is at least one, with straight lines, and squeezes them into the
// top `rangePercent` of the alphas. Lower alphas become 0.
AlphaTable buildContourTable(const Contour& curve, int32_t rangePercent);

}  // namespace kestrow
