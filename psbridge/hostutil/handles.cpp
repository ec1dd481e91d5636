/*
 * Works with the host's handles and resources through its routine tables, which may be unusable.
 * Handle routines pass their table through `usableRoutines` first, and resource routines test
 * theirs before each call. Writes into an existing handle go through `writeAt`, which checks the
 * size and keeps the handle locked only while it copies.
 */
#include "psbridge/hostutil/handles.h"

#include <cstring>

#include "platform/host/handles.h"
#include "platform/os/resources.h"
#include "psbridge/hostutil/routine_tables.h"

namespace hostutil {
namespace {

using host::Error;
using host::Handle;
using host::HandleProcs;
using host::ResourceProcs;

bool writeAt(const HandleProcs* procs, Handle handle, size_t offset, const void* bytes,
             size_t count) {
  if (offset + count > static_cast<size_t>(hostGetHandleSize(procs, handle))) return false;
  char* data = hostLockHandle(procs, handle);
  if (!data) return false;
  std::memcpy(data + offset, bytes, count);
  hostUnlockHandle(procs, handle);
  return true;
}

}  // namespace

const HandleProcs* usableRoutines(const HandleProcs* procs) {
  return handleRoutinesAvailable(procs) ? procs : nullptr;
}

Handle hostNewHandle(const HandleProcs* procs, int32_t size) {
  return host::hostNewHandle(usableRoutines(procs), size);
}

Error appendHandle(const HandleProcs* procs, Handle source, Handle* target) {
  if (!target) return host::kBadParameter;
  procs = usableRoutines(procs);
  // The source is copied before the target is resized, so a handle can be appended to itself. A
  // copy of another length than the source counts as a failure.
  const std::string bytes = handleToBytes(procs, source);
  if (std::ssize(bytes) != hostGetHandleSize(procs, source)) return host::kOutOfMemory;
  if (!*target) {
    *target = bytesToHandle(procs, bytes);
    return *target ? host::kNoError : host::kOutOfMemory;
  }
  const int32_t size = hostGetHandleSize(procs, *target);
  // Keeps the sum within 32 bits: at a size of 2,147,483,000, only 647 more bytes fit.
  if (std::ssize(bytes) > INT32_MAX - size) return host::kOutOfMemory;
  if (const Error error = hostSetHandleSize(procs, *target, size + bytes.size())) return error;
  if (writeAt(procs, *target, size, bytes.data(), bytes.size())) return host::kNoError;
  // Back to the old length, so that the target does not keep a tail of unset bytes.
  hostSetHandleSize(procs, *target, size);
  return host::kOutOfMemory;
}

host::CountedString versionInHandle(const HandleProcs* procs, Handle handle) {
  constexpr size_t kWord = sizeof(uint32_t);
  const std::string bytes = handleToBytes(usableRoutines(procs), handle);
  // The version is three 32-bit words: 2, 1 and 0 give "2.1.0". Fewer than 12 bytes give an empty
  // string.
  if (bytes.size() < 3 * kWord) return {};
  const auto number = [&](size_t index) {
    return std::to_string(textToCode(bytes.substr(index * kWord)));
  };
  return host::toPString(number(0) + '.' + number(1) + '.' + number(2));
}

bool writeHandleHeader(const HandleProcs* procs, Handle handle, uint32_t first, uint32_t second) {
  const uint32_t words[] = {first, second};
  return writeAt(usableRoutines(procs), handle, 0, words, sizeof words);
}

Handle newHeaderHandle(const HandleProcs* procs, int32_t size, uint32_t first, uint32_t second,
                       const std::function<void(Handle)>& fill) {
  // The qualified name is needed: `procs` has a type from `host`, so a plain call would find
  // `host::hostNewHandle` as well and be ambiguous.
  const Handle handle = hostutil::hostNewHandle(procs, size);
  // A `size` below 8 fails here, since the header takes two words. `fill` runs after the header is
  // written and only if that worked.
  if (!writeHandleHeader(procs, handle, first, second)) {
    hostDisposeHandle(usableRoutines(procs), handle);
    return nullptr;
  }
  fill(handle);
  return handle;
}

Error putObjectAndDispose(const host::DescriptorParameters& parameters, const HandleProcs* procs,
                          host::WriteToken token, host::TypeId key, host::TypeId classId,
                          Handle& descriptor) {
  // On failure the descriptor still belongs to the caller; on success it is disposed of and
  // nulled.
  if (const Error error = parameters.write->PutObject(token, key, classId, descriptor))
    return error;
  hostDisposeHandle(usableRoutines(procs), descriptor);
  descriptor = nullptr;
  return host::kNoError;
}

host::CountedString loadStringResource(int id) { return host::toPString(os::loadString(id)); }

// Without usable routines the host counts as having no resources, and adding one fails as if
// memory had run out.
int16_t countHostResources(const ResourceProcs* procs, FourCharCode type) {
  return resourceRoutinesAvailable(procs) ? procs->Count(type) : 0;
}

Handle getHostResource(const ResourceProcs* procs, FourCharCode type, int16_t index) {
  return resourceRoutinesAvailable(procs) ? procs->Get(type, index) : nullptr;
}

void deleteHostResource(const ResourceProcs* procs, FourCharCode type, int16_t index) {
  if (resourceRoutinesAvailable(procs)) procs->Delete(type, index);
}

Error addHostResource(const ResourceProcs* procs, FourCharCode type, Handle data) {
  return resourceRoutinesAvailable(procs) ? procs->Add(type, data) : host::kOutOfMemory;
}

}  // namespace hostutil
