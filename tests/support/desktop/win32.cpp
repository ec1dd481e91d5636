// The desktop that the program was started on. Tests that use it cannot run side by side.

#include <windows.h>

#include <map>
#include <set>

#include "tests/support/desktop/desktop.h"

namespace {

WORD virtualKey(const std::string& key) {
  static const std::map<std::string, WORD> kNamed = {
      {"shift", VK_SHIFT},   {"ctrl", VK_CONTROL},  {"alt", VK_MENU},  {"space", VK_SPACE},
      {"Return", VK_RETURN}, {"Escape", VK_ESCAPE}, {"Tab", VK_TAB},   {"BackSpace", VK_BACK},
      {"Home", VK_HOME},     {"End", VK_END},       {"Left", VK_LEFT}, {"Right", VK_RIGHT},
      {"Up", VK_UP},         {"Down", VK_DOWN}};
  return key.size() == 1 ? LOBYTE(VkKeyScanA(key.front())) : kNamed.at(key);
}

void sendKey(WORD key, bool down) {
  keybd_event(static_cast<BYTE>(key), 0, down ? 0 : KEYEVENTF_KEYUP, 0);
}

// As itself, since Wine does not know which keys make every character.
void sendCharacter(char character) {
  for (const DWORD direction : {0, KEYEVENTF_KEYUP}) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE | direction;
    SendInput(1, &input, sizeof input);
  }
}

// The middle of the pixel, in 65536ths of the screen's width or height.
DWORD shareOfScreen(LONG pixel, int metric) {
  constexpr LONG kWhole = 0x10000;
  return (pixel * kWhole + kWhole / 2) / GetSystemMetrics(metric);
}

}  // namespace

struct Desktop::Server {
  std::set<WORD> heldKeys;
  POINT pointer{};
};

Desktop::Desktop() : server_(std::make_unique<Server>()) {}
Desktop::~Desktop() = default;

std::optional<Desktop::Area> Desktop::findWindow(const std::string& title) {
  const HWND window = FindWindowA(nullptr, title.c_str());
  RECT bounds;
  if (!window || !IsWindowVisible(window) || !GetWindowRect(window, &bounds)) return std::nullopt;
  return Area{bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void Desktop::closeWindow(const std::string& title) {
  PostMessageA(FindWindowA(nullptr, title.c_str()), WM_CLOSE, 0, 0);
}

void Desktop::movePointer(int x, int y) {
  server_->pointer = {x, y};
  SetCursorPos(x, y);
}

void Desktop::setButton(Button button, bool down) {
  const DWORD press = button == Button::kLeft ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
  const DWORD release = button == Button::kLeft ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
  // Whenever the pointer is moved, Wine lets go of the keys that are not really down.
  for (const WORD key : server_->heldKeys) sendKey(key, true);
  // The place goes with it, since Wine may meanwhile have heard where the pointer used to be.
  mouse_event(MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | (down ? press : release),
              shareOfScreen(server_->pointer.x, SM_CXSCREEN),
              shareOfScreen(server_->pointer.y, SM_CYSCREEN), 0, 0);
}

void Desktop::setKey(const std::string& key, bool down) {
  const WORD code = virtualKey(key);
  if (down) {
    server_->heldKeys.insert(code);
  } else {
    server_->heldKeys.erase(code);
  }
  sendKey(code, down);
}

void Desktop::type(std::string_view text) {
  for (const char character : text) {
    character == '\n' ? pressKey("Return") : sendCharacter(character);
  }
}

std::vector<uint8_t> Desktop::readScreen(int x, int y, int width, int height) const {
  const HDC screen = GetDC(nullptr);
  const HDC copy = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, width, height, screen, x, y, SRCCOPY);
  std::vector<uint8_t> bytes;
  for (int i = 0; i < width * height; ++i) {
    const COLORREF colour = GetPixel(copy, i % width, i / width);
    bytes.insert(bytes.end(), {GetRValue(colour), GetGValue(colour), GetBValue(colour)});
  }
  DeleteDC(copy);
  DeleteObject(bitmap);
  ReleaseDC(nullptr, screen);
  return bytes;
}
