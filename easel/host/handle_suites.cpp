#include "easel/host/suites.h"

namespace easel {
namespace {

using namespace host;

// New bytes are not zero, so that a plug-in cannot come to rely on it.
constexpr char kFreshByte = '\xA5';

Handle newHandle(int32_t size) {
  if (ledger().allocationFails("New") || size < 0) return nullptr;
  return makeHandle(std::string(size, kFreshByte));
}

void dispose(Handle handle) {
  if (findBlock(handle)) ledger().handles.erase(handle);
}

int32_t getSize(Handle handle) {
  const MovableBlock* block = findBlock(handle);
  return block ? static_cast<int32_t>(block->bytes.size()) : 0;
}

Error setSize(Handle handle, int32_t size) {
  if (ledger().allocationFails("SetSize") || size < 0) return kOutOfMemory;
  MovableBlock* block = findBlock(handle);
  if (!block) return kBadHandle;
  block->bytes.resize(size, kFreshByte);
  block->data = block->bytes.data();
  return kNoError;
}

void setLock(Handle handle, Boolean lock, char** address, Boolean* wasLocked) {
  MovableBlock* block = findBlock(handle);
  if (wasLocked) *wasLocked = block && block->locked;
  if (lock && ledger().fails("SetLock")) block = nullptr;
  if (address) *address = block && lock ? block->data : nullptr;
  if (block) block->locked = lock;
}

char* lock(Handle handle, Boolean) {
  char* address = nullptr;
  setLock(handle, true, &address, nullptr);
  return address;
}

void unlock(Handle handle) { setLock(handle, false, nullptr, nullptr); }

}  // namespace

host::Handle makeHandle(std::string_view bytes) {
  auto block = std::make_unique<MovableBlock>();
  block->bytes.reserve(1);  // Even an empty block has an address.
  block->bytes.assign(bytes.begin(), bytes.end());
  block->data = block->bytes.data();
  const host::Handle handle = &block->data;
  ledger().handles.emplace(handle, std::move(block));
  return handle;
}

MovableBlock* findBlock(host::Handle handle) {
  const auto found = ledger().handles.find(handle);
  if (found != ledger().handles.end()) return found->second.get();
  ledger().misuse();
  return nullptr;
}

const host::HandleSuite kHandleSuite = {newHandle, dispose, setLock, getSize};

const host::HandleProcs kHandleProcs = {{HandleProcs::kVersion, HandleProcs::kRoutineCount},
                                        newHandle,
                                        dispose,
                                        getSize,
                                        setSize,
                                        lock,
                                        unlock,
                                        {}};

}  // namespace easel
