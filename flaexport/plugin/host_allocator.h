// Memory from the host.
#pragma once

#include "flaexport/allocator.h"
#include "platform/host/basic_suite.h"
#include "platform/host/buffer_suite.h"

namespace kestrow {

// Uses the basic suite, or without it the buffer suite, or without both the runtime's heap.
class HostAllocator final : public TaggedAllocator {
 public:
  HostAllocator(const host::BasicSuite* basic, const host::BufferProcs* buffers)
      : basic_(basic), buffers_(buffers) {}

  using TaggedAllocator::allocate;
  void* allocate(size_t size) override;
  void release(void* block) override;

 private:
  const host::BasicSuite* basic_;
  const host::BufferProcs* buffers_;
};

}  // namespace kestrow
