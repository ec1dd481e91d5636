/*
 * Hands out memory from one of three sources. allocate and release choose it by the same tests in
 * the same order, so a block goes back to where it came from. Blocks of the buffer suite have a
 * hidden prefix, which allocateBuffer writes and releaseBuffer reads.
 */
#include "flaexport/plugin/host_allocator.h"

#include <cstdlib>
#include <cstring>

namespace kestrow {
namespace {

// A buffer is freed by its identifier, which is therefore kept just before the block.
constexpr size_t kPrefixSize = sizeof(host::BufferId);

void* allocateBuffer(const host::BufferProcs& buffers, size_t size) {
  host::BufferId buffer = nullptr;
  // Keeps the sum within the int32_t that Allocate takes. With an identifier of 8 bytes, the
  // largest size let through is 2147483639.
  if (size > INT32_MAX - kPrefixSize) return nullptr;
  if (buffers.Allocate(static_cast<int32_t>(size + kPrefixSize), &buffer) != host::kNoError) {
    return nullptr;
  }
  char* start = buffers.Lock(buffer, /*moveHigh=*/false);
  if (!start) {
    buffers.Free(buffer);
    return nullptr;
  }
  std::memcpy(start, &buffer, kPrefixSize);
  return start + kPrefixSize;
}

void releaseBuffer(const host::BufferProcs& buffers, void* block) {
  host::BufferId buffer = nullptr;
  // Copied out while the buffer is still locked, because the identifier lies inside the buffer
  // that it names.
  std::memcpy(&buffer, static_cast<char*>(block) - kPrefixSize, kPrefixSize);
  buffers.Unlock(buffer);
  buffers.Free(buffer);
}

}  // namespace

void* HostAllocator::allocate(size_t size) {
  if (basic_) {
    void* block = nullptr;
    return basic_->AllocateBlock(size, &block) == host::kNoError ? block : nullptr;
  }
  return buffers_ ? allocateBuffer(*buffers_, size) : std::malloc(size);
}

void HostAllocator::release(void* block) {
  if (basic_) {
    basic_->FreeBlock(block);
  } else if (buffers_) {
    releaseBuffer(*buffers_, block);
  } else {
    std::free(block);
  }
}

}  // namespace kestrow
