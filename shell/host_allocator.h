// Memory from the host's heap, which the host can make room in. Where the plug-in carries its own
// runtime, these two are its `new` and `delete`.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>

#include "platform/host/types.h"

namespace shell {

// What the entry answers with when the host has no more to give.
struct HostOutOfMemory : std::bad_alloc {
  static constexpr host::Error kCode = host::kOutOfMemory;
};

// Before the first entry call has brought a basic suite, the block comes from the runtime's heap.
// Throws HostOutOfMemory.
void* hostAllocate(std::size_t size);

// For `new`. Neither the toolkit nor the system's frames beneath it survive an exception from just
// any allocation. So a small block that the host refuses is borrowed from the runtime's heap, and
// the failure is kept until the run has reached a place where it can end.
void* hostAllocateOrBorrow(std::size_t size);
bool hasKeptFailure();
// Throws HostOutOfMemory if a failure was kept, and forgets it.
void throwKeptFailure();

// Gives the block, which may be null, back to the heap that it came from.
void hostFree(void* block) noexcept;

struct HostFree {
  void operator()(void* block) const { hostFree(block); }
};
// A text, with a NUL at its end, in the host's heap.
using HostText = std::unique_ptr<char[], HostFree>;

HostText concatStrings(std::string_view a, std::string_view b);

}  // namespace shell
