#include "psbridge/hostutil/host_info.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace hostutil {
namespace {

struct KnownHost {
  std::string_view internalName;
  FourCharCode signature;
};

constexpr KnownHost kKnownHosts[] = {
    {"CorelDrw", "Cdrw"_id},
    {"PhotoPnt", "Mprn"_id},
    {"DeBabelizer Pro", "BABL"_id},
    {"Adobe After Effects", "FXTC"_id},
    {"Adobe Illustrator", "ART5"_id},
    {"PM5", "ALD5"_id},
    {"PM6", "ALD6"_id},
    {"PM65", "AD65"_id},
    {"PhotoDeluxe", "PHUT"_id},
    {"Photoshp", "8BIM"_id},
    {"Adobe Premiere", "PrMr"_id},
};

// Two products have changed their signature from version to version.
FourCharCode productLineOf(FourCharCode signature) {
  switch (signature) {
    case "ARTZ"_id:
    case "ARTY"_id:
    case "ART5"_id: return "ART3"_id;
    case "ALD6"_id:
    case "AD65"_id: return "ALD5"_id;
    default: return signature;
  }
}

}  // namespace

HostInfo describeHost(const os::ProgramVersion& version) {
  HostInfo info;
  for (const KnownHost& known : kKnownHosts) {
    if (known.internalName == version.internalName) info.signature = known.signature;
  }
  std::string numbers = version.fileVersion;
  std::replace_if(
      numbers.begin(), numbers.end(), [](char c) { return c < '0' || c > '9'; }, ' ');
  std::istringstream(numbers) >> info.major >> info.minor >> info.fix;
  if (version.isPrerelease) info.stage = ReleaseStage::kBeta;
  if (version.isDebugBuild) info.stage = ReleaseStage::kDevelopment;
  if (version.isFor32BitWindows) info.platform = kWin32Platform;
  return info;
}

const HostInfo& hostInfo() {
  static const HostInfo info = describeHost(os::programVersion().value_or(os::ProgramVersion{}));
  return info;
}

uint32_t packedVersionIf(const HostInfo& info, FourCharCode signature) {
  const bool matches =
      info.signature != 0 && productLineOf(info.signature) == productLineOf(signature);
  if (!matches || info.platform == kUnknownPlatform) return 0;
  constexpr uint32_t kLargestDigit = 15;
  return info.major << 24 | std::min(info.minor, kLargestDigit) << 20 |
         std::min(info.fix, kLargestDigit) << 16 | info.platform;
}

}  // namespace hostutil
