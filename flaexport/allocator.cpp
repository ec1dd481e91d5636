/*
 * Holds the process-wide choice of allocator, and draws blocks from whichever one is current.
 */
#include "flaexport/allocator.h"

#include <algorithm>
#include <cstdlib>

#include "flaexport/errors.h"

namespace kestrow {
namespace {

TaggedAllocator* installed = nullptr;

}  // namespace

void* MallocAllocator::allocate(size_t size) { return std::malloc(size); }

void MallocAllocator::release(void* block) { std::free(block); }

TaggedAllocator& currentAllocator() {
  static MallocAllocator heap;
  return installed ? *installed : heap;
}

TaggedAllocator* setCurrentAllocator(TaggedAllocator* allocator) {
  return std::exchange(installed, allocator);
}

OwnedBlock::OwnedBlock(uint64_t size, const char* tag, int line) {
  // An empty block holds a null pointer and never asks the allocator.
  if (size == 0) return;
  // Must come before the cast, which could cut a 64-bit size short.
  require(size <= PTRDIFF_MAX, ErrorCode::kNoMemory);
  size_ = static_cast<size_t>(size);
  TaggedAllocator& allocator = currentAllocator();
  // The deleter remembers this allocator, so a later change of the current one does not matter.
  bytes_ = {static_cast<uint8_t*>(allocator.allocate(tag, line, size_)), Release{&allocator}};
  require(bytes_ != nullptr, ErrorCode::kNoMemory);
}

OwnedBlock allocateZeroed(uint64_t size) {
  OwnedBlock block(size);
  std::fill_n(block.data(), block.size(), 0);
  return block;
}

}  // namespace kestrow
