// Message boxes, and modal dialogs made from the module's resources. Each is owned by the host's
// main window, if there is one, so that the host is disabled while it is up and cannot call the
// plug-in again.
#pragma once

#include <string>

namespace os {

enum class MessageIcon { kError, kWarning };

// Has an OK button. It allocates nothing, so it can tell of a lack of memory.
void messageBox(const char* text, const char* caption, MessageIcon icon) noexcept;

// Has an OK button and no icon.
void showHostAlert(const char* text, const char* caption) noexcept;

constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;

// A dialog that is being shown. Its items go by their numbers in the resource.
class Dialog {
 public:
  virtual ~Dialog() = default;

  virtual std::string text(int item) const = 0;
  virtual void setText(int item, const std::string& text) = 0;
  virtual bool isChecked(int item) const = 0;
  virtual void setChecked(int item, bool checked) = 0;
  virtual void hide(int item) = 0;
  virtual void show(int item) = 0;
  virtual void setEnabled(int item, bool enabled) = 0;

  // Both also give the item the focus.
  virtual void makeDefault(int button) = 0;
  virtual void selectText(int item) = 0;

  virtual void beep() = 0;

  // Over the parent's client area, or else the desktop, a third of the way down.
  virtual void center() = 0;

  virtual bool isShiftDown() const = 0;
  virtual void end(int result) = 0;
};

// What a dialog does, the same on every system.
class DialogHandler {
 public:
  virtual ~DialogHandler() = default;

  virtual void onInit(Dialog& dialog) = 0;

  // Returns whether the item's command was handled.
  virtual bool onCommand(Dialog& dialog, int item) = 0;

  // A click that hit no item.
  virtual void onBackgroundClick(Dialog&) {}
};

// Shows the dialog and returns what it was ended with. An exception from the handler closes the
// dialog and comes out of this call. If the system cannot show the dialog, that is a
// std::system_error.
int runDialog(int resourceId, DialogHandler& handler);

}  // namespace os
