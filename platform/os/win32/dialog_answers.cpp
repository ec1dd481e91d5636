// The plug-in knows nothing of this: a hook on the thread sees its dialogs come up, and works their
// controls.
#include "platform/os/dialog_answers.h"

#include <cstdio>

#include "platform/os/win32/window_classes.h"
#include "platform/os/win32/window_dialog.h"

namespace os {
namespace {

constexpr int kMessageTextItem = 0xFFFF;
constexpr UINT_PTR kAnswerTimer = 0xEA5E;

HHOOK hook = nullptr;
std::vector<std::vector<DialogAction>> answers;  // The last are in force.

// The toolkit's dialogs start out empty, and what they bring up in turn is owned by them.
bool isForUsToAnswer(HWND dialog) {
  const HWND owner = GetWindow(dialog, GW_OWNER);
  return GetWindow(dialog, GW_CHILD) && (!owner || owner == ownHostWindow());
}

// Its procedure is the system's own.
bool isMessageBox(HWND dialog) {
  const auto* procedure = reinterpret_cast<const char*>(GetWindowLongPtrW(dialog, DWLP_DLGPROC));
  HMODULE module = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      procedure, &module);
  return module == GetModuleHandleA("user32.dll");
}

void setShiftDown(bool down) {
  constexpr BYTE kDown = 0x80;
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_SHIFT] = down ? kDown : 0;
  SetKeyboardState(keys);
}

// Like a user, this can do nothing to a hidden or disabled item. An ended dialog hides them all.
void perform(HWND dialog, DialogAction action) {
  using enum DialogAction::Kind;
  const HWND control = GetDlgItem(dialog, action.item);
  if (!IsWindowVisible(control) || !IsWindowEnabled(control)) return;
  if (action.kind == kCheck || action.kind == kUncheck) {
    WindowDialog(dialog).setChecked(action.item, action.kind == kCheck);
  }
  setShiftDown(action.kind == kShiftClick);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(action.item, BN_CLICKED),
               reinterpret_cast<LPARAM>(control));
  setShiftDown(false);
}

void CALLBACK answer(HWND dialog, UINT, UINT_PTR timer, DWORD) noexcept {
  if (!IsWindowVisible(dialog)) return;
  KillTimer(dialog, timer);
  if (isMessageBox(dialog)) {
    std::fprintf(stderr, "%s: %s\n", windowText(dialog).c_str(),
                 WindowDialog(dialog).text(kMessageTextItem).c_str());
    EndDialog(dialog, IDOK);
    return;
  }
  for (const DialogAction action : answers.back()) perform(dialog, action);
  perform(dialog, {DialogAction::Kind::kClick, kCancelItem});
}

LRESULT CALLBACK afterMessage(int code, WPARAM detail, LPARAM parameter) {
  const auto* handled = reinterpret_cast<const CWPRETSTRUCT*>(parameter);
  if (code == HC_ACTION && handled->message == WM_INITDIALOG && isForUsToAnswer(handled->hwnd)) {
    SetTimer(handled->hwnd, kAnswerTimer, USER_TIMER_MINIMUM, answer);
  }
  return CallNextHookEx(hook, code, detail, parameter);
}

}  // namespace

DialogAnswers::DialogAnswers(const std::vector<DialogAction>& actions) {
  answers.push_back(actions);
  if (answers.size() > 1) return;
  hook = SetWindowsHookExA(WH_CALLWNDPROCRET, afterMessage, nullptr, GetCurrentThreadId());
}

DialogAnswers::~DialogAnswers() {
  answers.pop_back();
  if (answers.empty()) UnhookWindowsHookEx(hook);
}

}  // namespace os
