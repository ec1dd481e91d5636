// Top-level windows that are not ours, known by their class. Only Windows has any.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace os {

using WindowHandle = void*;

// Both are null if there is no such window.
WindowHandle findWindowOfClass(const std::string& windowClass);
WindowHandle hostMainWindow();

// In the system's order, from front to back.
std::vector<WindowHandle> hostPalettesAndViews();

// The command is one of the system's SW_ numbers. Does nothing to a null or destroyed window.
void showWindow(WindowHandle window, int32_t command);

}  // namespace os
