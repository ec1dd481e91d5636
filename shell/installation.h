// The library folder beside the plug-in, and the program archive in it.
#pragma once

#include <string>
#include <string_view>

namespace shell {

inline constexpr const char* kArchiveName = "core.sox";

// The library folder, with a separator at its end, of the plug-in at this path.
std::string makeLibraryPath(std::string_view pluginPath);

enum class CoreState {
  kSound,
  kRefused,     // missing, or not the archive that the plug-in was built for
  kUnreadable,  // so unchecked: the run may go on to say so, but must load nothing from it
};

CoreState checkCoreDigest(const std::string& libraryPath);

}  // namespace shell
