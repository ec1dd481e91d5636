// Blocks from the C runtime's heap. The engine's memory does not come from `new`, which inside the
// plug-in draws on the host's.
#pragma once

#include <cstdlib>
#include <memory>

struct RuntimeFree {
  void operator()(void* block) const { std::free(block); }
};

template <typename T>
using RuntimeBlock = std::unique_ptr<T[], RuntimeFree>;

// Null if the system has no memory to give.
template <typename T>
RuntimeBlock<T> lhAllocZeroed(size_t count) {
  return RuntimeBlock<T>(static_cast<T*>(std::calloc(count, sizeof(T))));
}
