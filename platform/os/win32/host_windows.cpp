/*
 * Finds the host's windows by class name and shows or hides them. The search for palettes and
 * views walks the top-level windows, with its results and any exception held in one struct on the
 * caller's stack.
 */
#include "platform/os/host_windows.h"

#include <windows.h>

#include <cstring>
#include <exception>

#include "platform/os/win32/window_classes.h"

namespace os {
namespace {

struct Search {
  std::vector<WindowHandle> found;
  std::exception_ptr failure;  // carried past the system's frames
};

bool isPaletteOrView(HWND window) {
  // A longer class name is cut to 79 characters, and the buffer stays empty if the call fails.
  char name[80] = {};
  GetClassNameA(window, name, sizeof name);
  return std::strstr(name, kPaletteWindowClass) || std::strstr(name, kViewWindowClass);
}

BOOL CALLBACK collect(HWND window, LPARAM parameter) {
  Search& search = *reinterpret_cast<Search*>(parameter);
  try {
    if (isPaletteOrView(window)) search.found.push_back(window);
  } catch (...) {
    search.failure = std::current_exception();
  }
  // FALSE ends the enumeration at the first failure, which hostPalettesAndViews then throws again.
  return !search.failure;
}

}  // namespace

WindowHandle findWindowOfClass(const std::string& windowClass) {
  // The null title matches any title.
  return FindWindowA(windowClass.c_str(), nullptr);
}

WindowHandle hostMainWindow() { return findWindowOfClass(kHostWindowClass); }

std::vector<WindowHandle> hostPalettesAndViews() {
  Search search;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
  if (search.failure) std::rethrow_exception(search.failure);
  return search.found;
}

void showWindow(WindowHandle window, int32_t command) {
  // A null handle, as a search without a match gives, is passed over.
  if (window) ShowWindow(static_cast<HWND>(window), command);
}

}  // namespace os
