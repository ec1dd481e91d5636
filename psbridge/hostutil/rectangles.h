// Arithmetic on the host's rectangles. Coordinates wrap at 16 bits.
#pragma once

#include "platform/host/geometry.h"

namespace hostutil {

constexpr host::Rect makeRect(int left, int top, int right, int bottom) {
  return {static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(bottom),
          static_cast<int16_t>(right)};
}

constexpr host::Rect offsetRect(host::Rect rect, int dx, int dy) {
  return makeRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
}

constexpr host::Rect insetRect(host::Rect rect, int dx, int dy) {
  return makeRect(rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy);
}

constexpr bool contains(host::Rect rect, host::Point point) {
  return point.horizontal >= rect.left && point.horizontal < rect.right &&
         point.vertical >= rect.top && point.vertical < rect.bottom;
}

}  // namespace hostutil
