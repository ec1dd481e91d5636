#include "platform/os/launch.h"

#include <windows.h>

namespace os {

bool openWithShell(const std::string& fileOrAddress) {
  constexpr INT_PTR kHighestError = 32;
  const HINSTANCE result =
      ShellExecuteA(nullptr, "open", fileOrAddress.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > kHighestError;
}

}  // namespace os
