// Where the elements of vector-like cells and the bytes of strings are kept.
//
// A segment is a run of blocks: the owning cell, the block's size in words, then the contents. The
// back pointer lets every collection slide the live blocks together, so that allocating is only
// moving a pointer.
#pragma once

#include <cstdint>
#include <vector>

#include "lisp/memory/runtime_block.h"
#include "lisp/memory/value.h"

class VectorSpace {
 public:
  static constexpr int32_t kHeaderWords = 2;

  // The new segment becomes the current one. False if there is no memory for it.
  bool addSegment(int64_t words);

  // Zeroed contents for a block of that size, header included; null if no segment has the room.
  lhRef* allocate(lhRef owner, int64_t words);

  // Drops the blocks of unmarked cells. With `relocate`, the others all get new addresses.
  void compact(bool relocate);

  int32_t segmentCount() const { return static_cast<int32_t>(segments_.size()); }
  int64_t roomInCurrentSegment() const {
    return segments_.empty() ? 0 : segments_[current_].room();
  }
  bool contains(const void* address) const;

 private:
  struct Segment {
    RuntimeBlock<lhRef> words;
    int64_t size;
    int64_t used = 0;

    int64_t room() const { return size - used; }
    void compactInto(lhRef* destination);
  };

  bool findRoom(int64_t words);

  std::vector<Segment> segments_;  // oldest first
  size_t current_ = 0;
};
