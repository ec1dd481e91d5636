#include "psbridge/workers/host_objects.h"

#include <algorithm>
#include <cstring>

#include "psbridge/workers/suites.h"

namespace {

// Leaves the handle locked or not, as it found it.
class HandleLock {
 public:
  explicit HandleLock(host::Handle handle) : handle_(handle) {
    getHandleSuite()->SetLock(handle_, true, &data_, &wasLocked_);
  }
  ~HandleLock() { getHandleSuite()->SetLock(handle_, wasLocked_, &data_, &wasLocked_); }
  HandleLock(const HandleLock&) = delete;
  HandleLock& operator=(const HandleLock&) = delete;

  char* data() const { return data_; }

 private:
  host::Handle handle_;
  char* data_ = nullptr;
  host::Boolean wasLocked_ = false;
};

}  // namespace

void HostObjectDeleter::operator()(host::ActionDescriptor descriptor) const {
  ActionDescriptorSuite->Free(descriptor);
}

void HostObjectDeleter::operator()(host::ActionReference reference) const {
  ActionReferenceSuite->Free(reference);
}

void HostObjectDeleter::operator()(host::ActionList list) const { ActionListSuite->Free(list); }

void HostObjectDeleter::operator()(host::Handle handle) const { getHandleSuite()->Dispose(handle); }

OwnedHandle psNewPathHandle(const char* path) {
  const size_t size = std::strlen(path) + 1;
  OwnedHandle handle(getHandleSuite()->New(static_cast<int32_t>(size)));
  if (!handle) return nullptr;
  const HandleLock lock(handle.get());
  if (!lock.data()) return nullptr;
  std::memcpy(lock.data(), path, size);
  return handle;
}

std::optional<std::string> psHandleToCString(host::Handle handle) {
  if (!handle) return std::nullopt;
  const int32_t size = getHandleSuite()->GetSize(handle);
  const HandleLock lock(handle);
  if (!lock.data() || size < 0) return std::nullopt;
  return std::string(lock.data(), std::find(lock.data(), lock.data() + size, '\0'));
}
