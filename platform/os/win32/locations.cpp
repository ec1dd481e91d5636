#include "platform/os/locations.h"

#include <windows.h>

namespace os {

std::string windowsDirectory() {
  char buffer[MAX_PATH];
  const UINT length = GetWindowsDirectoryA(buffer, sizeof buffer);
  std::string folder(buffer, length < sizeof buffer ? length : 0);
  if (!folder.ends_with('\\')) folder += '\\';
  return folder;
}

std::string systemDriveRoot() { return "C:\\"; }

std::string programPath() {
  // In a double-byte code page, each of the path's characters may take two.
  char buffer[2 * MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
  return {buffer, length < sizeof buffer ? length : 0};
}

}  // namespace os
