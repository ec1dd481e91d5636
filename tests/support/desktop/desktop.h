// A screen for tests that open windows, and a user's hands on it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Windows opened by this process, or by one that it starts, appear on this desktop. Where the
// system allows, it is a private one that ends with the object or with the process. Make it before
// the toolkit starts. Failures throw.
//
// Input is real: it takes the system's road, and so arrives some time after the call.
class Desktop {
 public:
  enum class Button { kLeft, kRight };

  struct Area {
    int x, y, width, height;
  };

  Desktop();
  ~Desktop();

  // Where the top-level window with this title is, if one is showing.
  std::optional<Area> findWindow(const std::string& title);
  // As its close box would.
  void closeWindow(const std::string& title);

  // In screen coordinates. Without a window manager, keys go to the window under the pointer.
  void movePointer(int x, int y);
  void setButton(Button button, bool down);
  void click(int x, int y, Button button = Button::kLeft) {
    movePointer(x, y);
    setButton(button, true);
    setButton(button, false);
  }

  // A key is a small letter, a digit, or one of shift, ctrl, alt, space, Return, Escape, Tab,
  // BackSpace, Home, End, Left, Right, Up and Down.
  void setKey(const std::string& key, bool down);
  void pressKey(const std::string& key) {
    setKey(key, true);
    setKey(key, false);
  }
  void type(std::string_view text);

  // Red, green and blue bytes, row by row. What lies off the screen is black.
  std::vector<uint8_t> readScreen(int x, int y, int width, int height) const;

 private:
  struct Server;
  std::unique_ptr<Server> server_;
};
