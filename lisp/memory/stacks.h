// The two stacks, which share one block of words: the control stack grows up from its start and
// the value stack down from its end. At least one free word always lies between them.
#pragma once

#include <cstddef>

#include "lisp/memory/value.h"

inline constexpr int32_t kDefaultStackWords = 65536;

inline lhRef* lhControlStackBase = nullptr;
inline lhRef* lhControlStackPtr = nullptr;  // one past the top frame
inline lhRef* lhValueStackBase = nullptr;   // one past the end of the block
inline lhRef* lhValueStackPtr = nullptr;    // the top value

// Aborts.
[[noreturn]] void lhValueStackOverflow();
[[noreturn]] void lhControlStackOverflow();

inline bool stacksHaveRoom(ptrdiff_t words) { return lhValueStackPtr - lhControlStackPtr > words; }

inline void lhRequireValueRoom(ptrdiff_t words) {
  if (!stacksHaveRoom(words)) lhValueStackOverflow();
}
inline void lhRequireControlRoom(ptrdiff_t words) {
  if (!stacksHaveRoom(words)) lhControlStackOverflow();
}

inline void lhPush(lhRef value) {
  lhRequireValueRoom(1);
  *--lhValueStackPtr = value;
}
inline lhRef lhPop() { return *lhValueStackPtr++; }

// Pushes so that the first value ends up on top.
inline void lhPushAll(std::span<const lhRef> values) {
  lhRequireValueRoom(std::ssize(values));
  for (size_t i = values.size(); i > 0; --i) *--lhValueStackPtr = values[i - 1];
}

inline void lhResetStacks() {
  lhValueStackPtr = lhValueStackBase;
  lhControlStackPtr = lhControlStackBase;
}
