#include "platform/os/stand_in_windows.h"

#include "platform/os/win32/module.h"
#include "platform/os/win32/window_classes.h"

namespace os {
namespace {

struct Look {
  const char* windowClass;
  DWORD style;
  DWORD extendedStyle;
  int background;
  int left, top, width, height;
};
constexpr Look kTopWindow = {
    kHostWindowClass, WS_OVERLAPPEDWINDOW, 0, COLOR_APPWORKSPACE, 20, 20, 900, 680};
constexpr Look kPalette = {
    kPaletteWindowClass, WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW, COLOR_BTNFACE, 740, 70, 160, 240};

// The windows last as long as the plug-in's run, whatever the user clicks.
LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM detail, LPARAM parameter) {
  return message == WM_CLOSE ? 0 : DefWindowProcA(window, message, detail, parameter);
}

std::shared_ptr<HWND__> show(const Look& look, const char* title, HWND owner) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = thisModule();
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(look.background);
  windowClass.lpszClassName = look.windowClass;
  RegisterClassA(&windowClass);
  return {CreateWindowExA(look.extendedStyle, look.windowClass, title, look.style | WS_VISIBLE,
                          look.left, look.top, look.width, look.height, owner, nullptr,
                          thisModule(), nullptr),
          DestroyWindow};
}

}  // namespace

StandInWindows::StandInWindows(const char* title) {
  const auto top = show(kTopWindow, title, nullptr);
  windows_ = {show(kPalette, "Layers", top.get()), top};
}

}  // namespace os
