// What the running program's version resource says of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace os {

struct ProgramVersion {
  std::string internalName;
  std::string fileVersion;
  bool isDebugBuild = false;
  bool isPrerelease = false;
  bool isFor32BitWindows = false;
};

// Nothing if the program has no such resource, as is always so where there is no Windows.
std::optional<ProgramVersion> programVersion();

}  // namespace os
