#include "platform/os/win32/window_dialog.h"

#include <algorithm>

namespace os {
namespace {

LONG width(const RECT& area) { return area.right - area.left; }
LONG height(const RECT& area) { return area.bottom - area.top; }

RECT clientAreaOnScreen(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

// What is too large for the room keeps its start in sight.
LONG keepWithin(LONG start, LONG length, LONG roomStart, LONG roomEnd) {
  return std::max(std::min(start, roomEnd - length), roomStart);
}

}  // namespace

std::string windowText(HWND window) {
  std::string text(GetWindowTextLengthA(window) + 1, '\0');
  text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
  return text;
}

INT_PTR WindowDialog::dispatch(DialogHandler& handler, UINT message, WPARAM detail) {
  switch (message) {
    case WM_INITDIALOG: handler.onInit(*this); return !focusChosen_;
    case WM_COMMAND:
      // The other codes are notices, such as that a field has got the focus.
      return HIWORD(detail) == BN_CLICKED && handler.onCommand(*this, LOWORD(detail));
    case WM_LBUTTONUP: handler.onBackgroundClick(*this); return FALSE;
    default: return FALSE;
  }
}

void WindowDialog::setText(int item, const std::string& text) {
  SetDlgItemTextA(window_, item, text.c_str());
}

bool WindowDialog::isChecked(int item) const {
  return IsDlgButtonChecked(window_, item) == BST_CHECKED;
}

void WindowDialog::setChecked(int item, bool checked) {
  CheckDlgButton(window_, item, checked ? BST_CHECKED : BST_UNCHECKED);
}

void WindowDialog::makeDefault(int button) {
  SendMessageA(window_, DM_SETDEFID, button, 0);
  focus(button);
}

void WindowDialog::selectText(int item) {
  focus(item);
  SendMessageA(control(item), EM_SETSEL, 0, -1);
}

void WindowDialog::focus(int item) {
  SetFocus(control(item));
  focusChosen_ = true;
}

void WindowDialog::center() {
  const HWND parent = GetParent(window_) ? GetParent(window_) : GetDesktopWindow();
  const RECT over = clientAreaOnScreen(parent);
  RECT own{};
  GetWindowRect(window_, &own);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(parent, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& screen = monitor.rcMonitor;

  const LONG button = GetSystemMetrics(SM_CXSIZE);
  const LONG shift = GetWindowLongA(window_, GWL_STYLE) & WS_SYSMENU ? button : button * 2 / 3;
  const LONG left = over.left + (width(over) - width(own)) / 2 - shift;
  const LONG top = over.top + (height(over) - height(own)) / 3;
  SetWindowPos(window_, nullptr, keepWithin(left, width(own), screen.left, screen.right),
               keepWithin(top, height(own), screen.top, screen.bottom), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace os
