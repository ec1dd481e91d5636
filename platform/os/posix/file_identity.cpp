/*
 * Identifies a file by device and inode, and its version by the modification time as well. A link
 * counts as the file it leads to, since stat follows it.
 */
#include "platform/os/file_identity.h"

#include <sys/stat.h>

namespace os {
namespace {

constexpr int64_t kNanosecondsInASecond = 1'000'000'000;

}  // namespace

std::optional<FileIdentity> fileIdentity(const std::string& path) {
  const std::optional<FileVersion> version = fileVersion(path);
  return version ? std::optional(version->identity) : std::nullopt;
}

std::optional<FileVersion> fileVersion(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  // In nanoseconds: 2 seconds and 5 nanoseconds make 2'000'000'005.
  return FileVersion{{status.st_dev, status.st_ino},
                     status.st_mtim.tv_sec * kNanosecondsInASecond + status.st_mtim.tv_nsec};
}

}  // namespace os
