/*
 * Identifies a file by its volume and index, and its version by the last write time as well, both
 * taken from one open handle.
 */
#include "platform/os/file_identity.h"

#include <windows.h>

namespace os {

std::optional<FileIdentity> fileIdentity(const std::string& path) {
  const std::optional<FileVersion> version = fileVersion(path);
  return version ? std::optional(version->identity) : std::nullopt;
}

// The backup flag lets folders be opened too. The halves are widened before the shift: a high
// index of 1 and a low one of 5 give 4294967301. The time counts units of 100 nanoseconds.
std::optional<FileVersion> fileVersion(const std::string& path) {
  // With no access asked for, even a file that another program holds can be opened.
  const HANDLE file =
      CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION facts;
  const bool known = GetFileInformationByHandle(file, &facts);
  CloseHandle(file);
  if (!known) return std::nullopt;
  const FILETIME& written = facts.ftLastWriteTime;
  return FileVersion{
      {facts.dwVolumeSerialNumber, uint64_t{facts.nFileIndexHigh} << 32 | facts.nFileIndexLow},
      static_cast<int64_t>(uint64_t{written.dwHighDateTime} << 32 | written.dwLowDateTime)};
}

}  // namespace os
