// Points and rectangles as the host's records hold them.
#pragma once

#include <cstdint>

namespace host {

struct Point {
  int16_t vertical;
  int16_t horizontal;
};

// The bottom and right edges lie outside.
struct Rect {
  int16_t top;
  int16_t left;
  int16_t bottom;
  int16_t right;

  bool operator==(const Rect&) const = default;
};

}  // namespace host
