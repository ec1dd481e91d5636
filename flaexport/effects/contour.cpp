#include "flaexport/effects/contour.h"

#include <algorithm>

namespace kestrow {
namespace {

constexpr double kPerLevel = 1.0 / kOpaque;

// Draws one line of a curve that has `range` entries at the top of the table, and goes on level
// from its end, which rounding can leave one entry short of the next line's start.
void drawLine(AlphaTable& table, const EffectPoint& from, const EffectPoint& to, int32_t range) {
  const int32_t fromX = clampToByte(from.x);
  const double width = (clampToByte(to.x) - fromX) * range * kPerLevel;
  const double start = fromX * kPerLevel * range + (kOpaque - range);
  const int32_t end = truncateToByte(start + width);
  double level = from.y;
  for (int32_t i = truncateToByte(start); i < end; ++i) {
    level = std::clamp<double>(level, 0, kOpaque);
    table[i] = truncateToByte(level);
    level += (static_cast<double>(to.y) - from.y) / width;
  }
  std::fill(table.begin() + end, table.end(), clampToByte(to.y));
}

}  // namespace

AlphaTable buildContourTable(const Contour& curve, int32_t rangePercent) {
  const int32_t range = std::clamp(rangePercent, 0, 100) * kOpaque / 100;
  AlphaTable table{};
  // The curve is level before its first point.
  std::fill(table.end() - 1 - range, table.end(), clampToByte(curve.front().y));
  for (size_t i = 1; i < curve.size(); ++i) drawLine(table, curve[i - 1], curve[i], range);
  return table;
}

}  // namespace kestrow
