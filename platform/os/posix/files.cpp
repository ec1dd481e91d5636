#include "platform/os/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include "platform/os/native_path.h"

namespace os {

char directorySeparator() { return '/'; }

std::optional<FileStatus> fileStatus(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStatus{S_ISDIR(status.st_mode), status.st_mtime};
}

bool pathExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// An open file does not keep a rename from replacing it.
bool moveFile(const std::string& from, const std::string& to, std::chrono::milliseconds) {
  // Renaming asks only for rights to the folder, so the replaced file's own protection is honoured
  // and carried over here.
  struct stat replaced;
  if (stat(to.c_str(), &replaced) == 0) {
    if (!S_ISREG(replaced.st_mode) || access(to.c_str(), W_OK) != 0) return false;
    chmod(from.c_str(), replaced.st_mode & ACCESSPERMS);
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string linkedFile(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                             std::free);
  return resolved ? std::string(resolved.get()) : path;
}

std::string nativeBytes(const std::filesystem::path& path) { return path.native(); }

}  // namespace os
