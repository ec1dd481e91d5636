/*
 * With no host windows to find here, searches come back empty and showing one does nothing.
 */
#include "platform/os/host_windows.h"

namespace os {

WindowHandle findWindowOfClass(const std::string&) { return nullptr; }

WindowHandle hostMainWindow() { return nullptr; }

std::vector<WindowHandle> hostPalettesAndViews() { return {}; }

void showWindow(WindowHandle, int32_t) {}

}  // namespace os
