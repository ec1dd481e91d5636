#include "platform/os/files.h"

#include <sys/stat.h>
#include <windows.h>
#include "platform/os/native_path.h"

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

// A program that scans or indexes the file may hold it for a moment. A file that may not be written
// to gives the same error, and so is tried for as long.
bool moveFile(const std::string& from, const std::string& to, std::chrono::milliseconds patience) {
  constexpr std::chrono::milliseconds kPause{50};
  for (std::chrono::milliseconds waited{};; waited += kPause) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    const DWORD error = GetLastError();
    const bool held = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
                      error == ERROR_LOCK_VIOLATION;
    if (!held || waited >= patience) return false;
    Sleep(static_cast<DWORD>(kPause.count()));
  }
}

// Windows programs seldom meet links: a path is taken as it stands.
std::string linkedFile(const std::string& path) { return path; }

std::string nativeBytes(const std::filesystem::path& path) {
  const auto convert = [&](char* bytes, int room) {
    return WideCharToMultiByte(CP_ACP, 0, path.c_str(), static_cast<int>(path.native().size()),
                               bytes, room, nullptr, nullptr);
  };
  std::string bytes(convert(nullptr, 0), '\0');
  convert(bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

}  // namespace os
