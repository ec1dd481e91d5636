#include "shell/host_allocator.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/host/basic_suite.h"

namespace shell {
namespace {

// Before each block lies the routine that frees it, and enough padding to keep its alignment.
using FreeRoutine = host::SuiteError (*)(void*);
constexpr size_t kPrefixSize = alignof(std::max_align_t);
static_assert(sizeof(FreeRoutine) <= kPrefixSize);

// Whoever asks for more, as the engine does for a segment, is ready for a refusal.
constexpr size_t kLargestLoan = 64 * 1024;
constinit std::atomic<bool> failureKept = false;

host::SuiteError freeToRuntime(void* memory) {
  std::free(memory);
  return host::kNoError;
}

void* obtain(const host::BasicSuite* suite, size_t size) {
  if (!suite) return std::malloc(size);
  void* memory = nullptr;
  return suite->AllocateBlock(size, &memory) == host::kNoError ? memory : nullptr;
}

// Null on failure. Without a suite, the block is the runtime's.
void* allocateFrom(const host::BasicSuite* suite, size_t size) {
  void* memory = size <= PTRDIFF_MAX - kPrefixSize ? obtain(suite, kPrefixSize + size) : nullptr;
  if (!memory) return nullptr;
  const FreeRoutine free = suite ? suite->FreeBlock : freeToRuntime;
  std::memcpy(memory, &free, sizeof free);
  return static_cast<char*>(memory) + kPrefixSize;
}

}  // namespace

void* hostAllocate(std::size_t size) {
  if (void* block = allocateFrom(host::basicSuite, size)) return block;
  throw HostOutOfMemory();
}

void* hostAllocateOrBorrow(std::size_t size) {
  if (void* block = allocateFrom(host::basicSuite, size)) return block;
  void* borrowed = size <= kLargestLoan ? allocateFrom(nullptr, size) : nullptr;
  if (!borrowed) throw HostOutOfMemory();
  failureKept = true;
  return borrowed;
}

bool hasKeptFailure() { return failureKept; }

void throwKeptFailure() {
  if (failureKept.exchange(false)) throw HostOutOfMemory();
}

void hostFree(void* block) noexcept {
  if (!block) return;
  void* memory = static_cast<char*>(block) - kPrefixSize;
  FreeRoutine free = nullptr;
  std::memcpy(&free, memory, sizeof free);
  free(memory);
}

HostText concatStrings(std::string_view a, std::string_view b) {
  HostText text(static_cast<char*>(hostAllocate(a.size() + b.size() + 1)));
  *std::copy(b.begin(), b.end(), std::copy(a.begin(), a.end(), text.get())) = '\0';
  return text;
}

}  // namespace shell
