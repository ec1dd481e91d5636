#include "platform/host/emulated_memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace host {
namespace {

// What a Handle points to.
struct Master {
  char* data;
  FourCharCode tag;
};
constexpr FourCharCode kMasterTag = "FOTO"_id;

// Lies just before the bytes of every block.
struct alignas(std::max_align_t) Prefix {
  int32_t size;
  Handle owner;
};

Error memoryError = kNoError;

Prefix* prefixOf(const char* block) {
  return reinterpret_cast<Prefix*>(const_cast<char*>(block)) - 1;
}

// Records the outcome of a call that needs `argument`, and says whether it may go on.
bool require(const void* argument, Error error = kNullHandle) {
  memoryError = argument ? kNoError : error;
  return argument != nullptr;
}

// Gives the handle a new block of data. On failure it keeps the one it had.
bool attachBlock(Handle handle, int32_t size) {
  char* block = emulatedNewBlock(size);
  if (!block) return false;
  prefixOf(block)->owner = handle;
  *handle = block;
  return true;
}

}  // namespace

Error emulatedMemoryError() { return memoryError; }

Handle emulatedNewHandle(int32_t size) {
  auto* master = static_cast<Master*>(std::calloc(1, sizeof(Master)));
  if (!require(master, kOutOfMemory)) return nullptr;
  if (!attachBlock(&master->data, size)) {
    std::free(master);
    return nullptr;
  }
  master->tag = kMasterTag;
  return &master->data;
}

Handle emulatedDuplicateHandle(Handle handle) {
  if (!require(handle)) return nullptr;
  const int32_t size = emulatedHandleSize(handle);
  const Handle copy = emulatedNewHandle(size);
  if (copy) std::memcpy(*copy, *handle, size);
  return copy;
}

void emulatedDisposeHandle(Handle handle) {
  if (!require(handle)) return;
  emulatedDisposeBlock(*handle);
  std::free(handle);
}

int32_t emulatedHandleSize(Handle handle) {
  return require(handle) ? emulatedBlockSize(*handle) : 0;
}

Error emulatedResizeHandle(Handle handle, int32_t size) {
  if (!require(handle, kBadHandle)) return memoryError;
  char* old = *handle;
  if (attachBlock(handle, size)) {
    std::memcpy(*handle, old, std::min(size, emulatedBlockSize(old)));
    emulatedDisposeBlock(old);
  }
  return memoryError;
}

Handle emulatedRecoverHandle(char* data) { return require(data) ? prefixOf(data)->owner : nullptr; }

char* emulatedNewBlock(int32_t size) {
  void* memory = size < 0 ? nullptr : std::calloc(1, sizeof(Prefix) + static_cast<size_t>(size));
  if (!require(memory, kOutOfMemory)) return nullptr;
  auto* prefix = static_cast<Prefix*>(memory);
  prefix->size = size;
  return reinterpret_cast<char*>(prefix + 1);
}

void emulatedDisposeBlock(char* block) {
  if (require(block)) std::free(prefixOf(block));
}

int32_t emulatedBlockSize(const char* block) { return require(block) ? prefixOf(block)->size : 0; }

}  // namespace host
