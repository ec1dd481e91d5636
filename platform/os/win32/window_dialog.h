// A dialog that is a window of the system's.
#pragma once

#include <windows.h>

#include "platform/os/dialogs.h"

namespace os {

std::string windowText(HWND window);

class WindowDialog final : public Dialog {
 public:
  explicit WindowDialog(HWND window) : window_(window) {}

  // Gives the handler a message of the dialog procedure's, and returns what the procedure should.
  INT_PTR dispatch(DialogHandler& handler, UINT message, WPARAM detail);

  std::string text(int item) const override { return windowText(control(item)); }
  void setText(int item, const std::string& text) override;
  bool isChecked(int item) const override;
  void setChecked(int item, bool checked) override;
  void hide(int item) override { ShowWindow(control(item), SW_HIDE); }
  void show(int item) override { ShowWindow(control(item), SW_SHOW); }
  void setEnabled(int item, bool enabled) override { EnableWindow(control(item), enabled); }
  void makeDefault(int button) override;
  void selectText(int item) override;
  void beep() override { MessageBeep(MB_OK); }
  void center() override;
  bool isShiftDown() const override { return GetKeyState(VK_SHIFT) < 0; }
  void end(int result) override { EndDialog(window_, result); }

 private:
  HWND control(int item) const { return GetDlgItem(window_, item); }
  void focus(int item);

  HWND window_;
  bool focusChosen_ = false;
};

}  // namespace os
