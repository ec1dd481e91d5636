/*
 * Runs modal dialogs and message boxes owned by the host's window. runDialog passes its handler to
 * the window procedure by way of the dialog's creation parameter, and an exception thrown by the
 * handler is kept until the system's dialog call has returned.
 */
#include "platform/os/dialogs.h"

#include <exception>
#include <system_error>

#include "platform/os/win32/module.h"
#include "platform/os/win32/window_classes.h"
#include "platform/os/win32/window_dialog.h"

namespace os {
namespace {

// Lives on the stack of runDialog, which does not return before the dialog has ended, so the
// window's pointer to it stays good.
struct DialogRun {
  DialogHandler& handler;
  std::exception_ptr failure;  // It must not pass through the system's frames.
};

INT_PTR CALLBACK dialogProcedure(HWND window, UINT message, WPARAM detail, LPARAM parameter) {
  if (message == WM_INITDIALOG) SetWindowLongPtrA(window, DWLP_USER, parameter);
  auto* run = reinterpret_cast<DialogRun*>(GetWindowLongPtrA(window, DWLP_USER));
  // Messages such as WM_SETFONT arrive before WM_INITDIALOG has stored the run. After a failure
  // the handler is not called again while the dialog closes.
  if (!run || run->failure) return FALSE;
  WindowDialog dialog(window);
  try {
    return dialog.dispatch(run->handler, message, detail);
  } catch (...) {
    run->failure = std::current_exception();
    dialog.end(0);
    return TRUE;
  }
}

}  // namespace

void messageBox(const char* text, const char* caption, MessageIcon icon) noexcept {
  MessageBoxA(ownHostWindow(), text, caption,
              MB_OK | (icon == MessageIcon::kError ? MB_ICONERROR : MB_ICONWARNING));
}

void showHostAlert(const char* text, const char* caption) noexcept {
  MessageBoxA(ownHostWindow(), text, caption, MB_OK);
}

int runDialog(int resourceId, DialogHandler& handler) {
  DialogRun run{handler, nullptr};
  const INT_PTR result =
      DialogBoxParamA(thisModule(), MAKEINTRESOURCEA(resourceId), ownHostWindow(), dialogProcedure,
                      reinterpret_cast<LPARAM>(&run));
  // Checked before the result, which is then only the 0 that the procedure ended the dialog with.
  if (run.failure) std::rethrow_exception(run.failure);
  if (result == -1) {
    const auto error = static_cast<int>(GetLastError());
    throw std::system_error(error, std::system_category(), "The dialog cannot be shown");
  }
  return static_cast<int>(result);
}

}  // namespace os
