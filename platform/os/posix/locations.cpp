/*
 * Finds the settings folder from the environment, making it if needed, and the program's own path
 * from /proc.
 */
#include "platform/os/locations.h"

#include <cstdlib>
#include <filesystem>

namespace os {
namespace {

std::filesystem::path environmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string windowsDirectory() {
  // The first variable that is neither unset nor empty wins. With only HOME=/home/u the result is
  // "/home/u/.config/".
  std::filesystem::path folder = environmentPath("EASEL_HOME");
  if (folder.empty()) folder = environmentPath("XDG_CONFIG_HOME");
  if (folder.empty()) folder = environmentPath("HOME") / ".config";
  // If this fails, so will the caller's own use of the folder.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // Joining an empty path adds the closing slash.
  return folder / "";
}

std::string systemDriveRoot() { return windowsDirectory(); }

std::string programPath() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

}  // namespace os
