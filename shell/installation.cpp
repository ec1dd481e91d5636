#include "shell/installation.h"

#include "platform/os/files.h"
#include "program/core_digest.h"
#include "shell/host_allocator.h"
#include "shell/md5.h"

namespace shell {

std::string makeLibraryPath(std::string_view pluginPath) {
  const char separator = os::directorySeparator();
  return std::string(pluginPath.substr(0, pluginPath.rfind(separator))) + separator + "zq_lib" +
         separator;
}

CoreState checkCoreDigest(const std::string& libraryPath) {
  const HostText path = concatStrings(libraryPath, kArchiveName);
  const std::optional<std::string> archive = os::readFile(path.get());
  if (!archive) return os::pathExists(path.get()) ? CoreState::kUnreadable : CoreState::kRefused;
  return !archive->empty() && md5HexOfBuffer(*archive) == kCoreDigest ? CoreState::kSound
                                                                      : CoreState::kRefused;
}

}  // namespace shell
