// The classes by which the host's windows are known.
#pragma once

#include <windows.h>

#include <cstring>

namespace os {

constexpr const char* kHostWindowClass = "Photoshop";

// The names of the other two kinds contain these.
constexpr const char* kPaletteWindowClass = "PSFloatC";
constexpr const char* kViewWindowClass = "PSViewC";

inline BOOL CALLBACK takeIfOwnHostWindow(HWND window, LPARAM found) noexcept {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (process != GetCurrentProcessId() || std::strcmp(name, kHostWindowClass) != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The host's main window, to own what the plug-ins show. The plug-ins run inside the host, so it
// is a window of this process: another program's window of that class may be gone at any moment,
// and what it owned with it. Null if there is none.
inline HWND ownHostWindow() noexcept {
  HWND found = nullptr;
  EnumWindows(takeIfOwnHostWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace os
