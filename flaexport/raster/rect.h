// Rectangles in document pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kestrow {

// A displacement: x to the right, y downwards.
struct Offset {
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const Offset&) const = default;
};

// The right and bottom edges lie outside. Whoever moves or grows a rectangle that came from a file
// checks first that its edges leave room for that.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool operator==(const Rect&) const = default;

  constexpr int32_t width() const { return distance(left, right); }
  constexpr int32_t height() const { return distance(top, bottom); }
  constexpr int64_t area() const { return int64_t{width()} * height(); }

  constexpr bool contains(int32_t x, int32_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  constexpr bool contains(const Rect& other) const {
    return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
  }

  constexpr Rect movedBy(Offset by) const {
    return {left + by.x, top + by.y, right + by.x, bottom + by.y};
  }
  constexpr Rect grownBy(int32_t margin) const {
    return {left - margin, top - margin, right + margin, bottom + margin};
  }

 private:
  // Never negative, and cut to what the type holds.
  static constexpr int32_t distance(int64_t from, int64_t to) {
    return static_cast<int32_t>(
        std::min<int64_t>(from < to ? to - from : from - to, std::numeric_limits<int32_t>::max()));
  }
};

constexpr Rect unionOf(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// Has no area if the two are disjoint.
constexpr Rect intersectionOf(const Rect& a, const Rect& b) {
  const int32_t left = std::max(a.left, b.left);
  const int32_t top = std::max(a.top, b.top);
  return {left, top, std::max(left, std::min(a.right, b.right)),
          std::max(top, std::min(a.bottom, b.bottom))};
}

}  // namespace kestrow
