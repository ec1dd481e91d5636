#include "platform/host/handles.h"

#include "platform/host/emulated_memory.h"

namespace host {

bool hostHandleProcsAvailable(const HandleProcs* procs, bool* newer) {
  if (newer) *newer = procs && procs->header.version > HandleProcs::kVersion;
  return procs && procs->header.version == HandleProcs::kVersion && procs->New && procs->Dispose &&
         procs->GetSize && procs->SetSize;
}

Handle hostNewHandle(const HandleProcs* procs, int32_t size) {
  return hostHandleProcsAvailable(procs) ? procs->New(size) : emulatedNewHandle(size);
}

void hostDisposeHandle(const HandleProcs* procs, Handle handle) {
  if (!hostHandleProcsAvailable(procs)) {
    emulatedDisposeHandle(handle);
  } else if (handle) {
    procs->Dispose(handle);
  }
}

int32_t hostGetHandleSize(const HandleProcs* procs, Handle handle) {
  if (!hostHandleProcsAvailable(procs)) return emulatedHandleSize(handle);
  return handle ? procs->GetSize(handle) : 0;
}

Error hostSetHandleSize(const HandleProcs* procs, Handle handle, int32_t size) {
  if (!hostHandleProcsAvailable(procs)) return emulatedResizeHandle(handle, size);
  return handle ? procs->SetSize(handle, size) : kBadHandle;
}

char* hostLockHandle(const HandleProcs* procs, Handle handle, bool moveHigh) {
  if (!handle) return nullptr;
  return hostHandleProcsAvailable(procs) && procs->Lock ? procs->Lock(handle, moveHigh) : *handle;
}

void hostUnlockHandle(const HandleProcs* procs, Handle handle) {
  if (handle && hostHandleProcsAvailable(procs) && procs->Unlock) procs->Unlock(handle);
}

Handle bytesToHandle(const HandleProcs* procs, std::string_view bytes) {
  const Handle handle = hostNewHandle(procs, static_cast<int32_t>(bytes.size()));
  if (!handle || bytes.empty()) return handle;
  char* data = hostLockHandle(procs, handle);
  if (!data) {
    hostDisposeHandle(procs, handle);
    return nullptr;
  }
  bytes.copy(data, bytes.size());
  hostUnlockHandle(procs, handle);
  return handle;
}

std::string handleToBytes(const HandleProcs* procs, Handle handle) {
  const int32_t size = hostGetHandleSize(procs, handle);
  if (size <= 0) return {};
  std::string bytes(size, '\0');
  const char* data = hostLockHandle(procs, handle);
  if (!data) return {};
  bytes.assign(data, size);
  hostUnlockHandle(procs, handle);
  return bytes;
}

void handleToCString(const HandleProcs* procs, Handle handle, std::span<char> buffer) {
  if (buffer.empty()) return;
  buffer[handleToBytes(procs, handle).copy(buffer.data(), buffer.size() - 1)] = '\0';
}

CountedString handleToPString(const HandleProcs* procs, Handle handle) {
  return toPString(handleToBytes(procs, handle));
}

}  // namespace host
