// Which program has loaded the plug-in, going by its version resource.
#pragma once

#include "platform/host/four_char_code.h"
#include "platform/os/program_version.h"

namespace hostutil {

enum class ReleaseStage { kDevelopment, kBeta, kFinal };

constexpr uint32_t kUnknownPlatform = 0;
constexpr uint32_t kWin32Platform = 1;

struct HostInfo {
  FourCharCode signature = 0;  // 0 for a program that we do not know.
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t fix = 0;
  ReleaseStage stage = ReleaseStage::kFinal;
  uint32_t platform = kUnknownPlatform;
};

HostInfo describeHost(const os::ProgramVersion& version);

// Of the running program, read once.
const HostInfo& hostInfo();

// The version and the platform in one word, if the host is of the same product line as the
// signature and its platform is known. Otherwise 0.
uint32_t packedVersionIf(const HostInfo& info, FourCharCode signature);

}  // namespace hostutil
