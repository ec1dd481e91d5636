// The characters that wait in a string stream.
#pragma once

#include <cstdint>
#include <string_view>

#include "lisp/memory/value.h"

// A view of a stream's queue: a vector that holds a list of buffers, the last pair of that list,
// and where to read in the first buffer and to write in the last. A workspace image can hold
// anything in its place, so every part is checked as it is used.
class StringQueue {
 public:
  static lhRef make();

  // The stream must stay reachable.
  explicit StringQueue(lhRef stream);

  // The next byte, or -1.
  int take();
  // The bytes must not lie in a Lisp string.
  void append(std::string_view bytes);
  void clear();
  int32_t length() const;

 private:
  enum Slot { kHead, kTail, kReadIndex, kWriteIndex, kSlotCount };

  lhRef& slot(Slot which) const { return elements(queue_)[which]; }
  int32_t index(Slot which, int32_t most) const;
  void addBuffer();

  lhRef queue_;
};
