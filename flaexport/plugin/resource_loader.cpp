/*
 * Loads resources into handles of the host and gives out views of their bytes. The handles stay
 * locked and listed until releaseAll, which the destructor calls too; from then on the views are
 * dangling.
 */
#include "flaexport/plugin/resource_loader.h"

#include "flaexport/errors.h"
#include "platform/host/handles.h"
#include "platform/host/resource_handles.h"

namespace kestrow {

std::string_view ResourceLoader::load(FourCharCode type, int id) {
  // Room is made first, so that a handle once made is never lost.
  handles_.reserve(handles_.size() + 1);
  const host::ResourceHandle resource = host::loadResourceHandle(procs_, type, id);
  if (resource.size == 0) return {};
  require(resource.handle != nullptr, ErrorCode::kNoMemory);
  const char* bytes = host::hostLockHandle(procs_, resource.handle);
  if (!bytes) {
    host::hostDisposeHandle(procs_, resource.handle);
    throw Error(ErrorCode::kNoMemory);
  }
  handles_.push_back(resource.handle);
  return {bytes, static_cast<size_t>(resource.size)};
}

std::string_view ResourceLoader::getString(int id) {
  const std::string_view counted = load(host::kStringResource, id);
  // The first byte is the length: 3, 'a', 'b', 'c' gives "abc". The cast keeps lengths above 127
  // from turning negative, and substr stops at the end of the data if the length claims more.
  return counted.empty() ? counted : counted.substr(1, static_cast<uint8_t>(counted.front()));
}

void ResourceLoader::releaseAll() {
  for (; !handles_.empty(); handles_.pop_back()) {
    host::hostUnlockHandle(procs_, handles_.back());
    host::hostDisposeHandle(procs_, handles_.back());
  }
}

}  // namespace kestrow
