// Tells a file from another that has taken its name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace os {

struct FileIdentity {
  uint64_t volume;
  uint64_t index;

  bool operator==(const FileIdentity&) const = default;
};

// Nothing if there is no such file.
std::optional<FileIdentity> fileIdentity(const std::string& path);

// Tells a file that has been written since from one that has not.
struct FileVersion {
  FileIdentity identity;
  int64_t written;  // when it was last written, to the system's finest measure

  bool operator==(const FileVersion&) const = default;
};

std::optional<FileVersion> fileVersion(const std::string& path);

}  // namespace os
