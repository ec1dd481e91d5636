#include "lisp/memory/vector_space.h"

#include <algorithm>
#include <cstring>
#include <functional>

bool VectorSpace::addSegment(int64_t words) {
  RuntimeBlock<lhRef> block = lhAllocZeroed<lhRef>(words);
  if (!block) return false;
  segments_.push_back({std::move(block), words});
  current_ = segments_.size() - 1;
  return true;
}

bool VectorSpace::findRoom(int64_t words) {
  if (roomInCurrentSegment() >= words) return true;
  for (size_t i = segments_.size(); i > 0; --i) {
    if (segments_[i - 1].room() >= words) {
      current_ = i - 1;
      return true;
    }
  }
  return false;
}

lhRef* VectorSpace::allocate(lhRef owner, int64_t words) {
  if (!findRoom(words)) return nullptr;
  Segment& segment = segments_[current_];
  lhRef* const block = segment.words.get() + segment.used;
  segment.used += words;
  block[0] = owner;
  block[1] = immediate(words);
  std::fill(block + kHeaderWords, block + words, kNil);
  return block + kHeaderWords;
}

void VectorSpace::Segment::compactInto(lhRef* destination) {
  const lhRef* const end = words.get() + used;
  used = 0;
  for (const lhRef* block = words.get(); block != end;) {
    const lhRef owner = block[0];
    const int32_t blockWords = immediateValue(block[1]);
    if (owner->marked) {
      lhRef* const moved = destination + used;
      if (moved != block) {
        std::memmove(moved, block, blockWords * sizeof(lhRef));
        owner->vector.elements = moved + kHeaderWords;  // a string's bytes are the same word
      }
      used += blockWords;
    }
    block += blockWords;
  }
}

void VectorSpace::compact(bool relocate) {
  for (Segment& segment : segments_) {
    RuntimeBlock<lhRef> fresh = relocate ? lhAllocZeroed<lhRef>(segment.size) : nullptr;
    segment.compactInto(fresh ? fresh.get() : segment.words.get());
    if (fresh) segment.words = std::move(fresh);
  }
  current_ = segments_.size() - 1;
}

bool VectorSpace::contains(const void* address) const {
  const std::less<const void*> before;
  return std::any_of(segments_.begin(), segments_.end(), [&](const Segment& segment) {
    return !before(address, segment.words.get()) &&
           before(address, segment.words.get() + segment.size);
  });
}
