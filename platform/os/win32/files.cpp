#include "platform/os/files.h"

#include <sys/stat.h>
#include <windows.h>

namespace os {

char directorySeparator() { return '\\'; }

std::optional<FileStatus> fileStatus(const std::string& path) {
  struct __stat64 status;
  if (_stat64(path.c_str(), &status) != 0) return std::nullopt;
  return FileStatus{(status.st_mode & _S_IFDIR) != 0, status.st_mtime};
}

bool pathExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool moveFile(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace os
