// Kestrow among the host's windows.

#include <gmock/gmock.h>
#include <windows.h>

#include <map>
#include <string_view>

#include "easel/export/export_session.h"
#include "easel/plugins.h"
#include "platform/os/dialog_answers.h"
#include "platform/os/dialogs.h"
#include "platform/os/stand_in_windows.h"
#include "platform/os/win32/window_classes.h"
#include "tests/flaexport/plugin/scratch_home.h"

namespace {

using testing::Pair;
using enum os::DialogAction::Kind;

constexpr int kOpenInFlashItem = 200;

// Each dialog that came up, by its caption: its owner, and whether the host's window still took
// the user's input while the dialog was up.
using Sightings = std::map<std::string, std::pair<HWND, bool>>;

// These are global because a hook procedure is a plain function and is handed nothing of the
// test's own.
Sightings sightings;
HHOOK hook = nullptr;

bool isDialog(HWND window) {
  // Room for seven characters and the final zero. A longer class name is cut to seven, so it
  // cannot pass for the six of #32770, the system's class for dialogs.
  char name[8] = {};
  GetClassNameA(window, name, sizeof name);
  return std::string_view(name) == "#32770";
}

// The answers come on a timer, which only the dialog's own loop dispatches.
LRESULT CALLBACK beforeMessage(int code, WPARAM detail, LPARAM parameter) {
  const MSG& message = *reinterpret_cast<const MSG*>(parameter);
  if (code == HC_ACTION && message.message == WM_TIMER && isDialog(message.hwnd)) {
    char caption[64] = {};
    GetWindowTextA(message.hwnd, caption, sizeof caption);
    const HWND top = FindWindowA(os::kHostWindowClass, nullptr);
    // A dialog may get several timer messages. The latest sighting replaces the earlier ones, so
    // there is one entry for each caption.
    sightings.insert_or_assign(
        caption, std::pair(GetWindow(message.hwnd, GW_OWNER), !!IsWindowEnabled(top)));
  }
  return CallNextHookEx(hook, code, detail, parameter);
}

TEST(KestrowWindows, TheHostsWindowOwnsEveryDialogAndIsDisabledMeanwhile) {
  const os::StandInWindows windows{"host"};
  const HWND top = FindWindowA(os::kHostWindowClass, nullptr);
  const ScratchHome home;
  const os::DialogAnswers answers{{{kUncheck, kOpenInFlashItem}, {kClick, os::kOkItem}}};
  easel::Host host;
  auto* const entry =
      easel::loadEntry<host::ExportEntry>(BIN_FOLDER "/Kestrow.8be", easel::kExportCommand);
  sightings.clear();
  // Hooks this thread alone, so the dialogs must run on it to be seen. The procedure is called as
  // a message leaves the queue, before the dialog gets it and can close in answer.
  hook = SetWindowsHookExA(WH_GETMESSAGE, beforeMessage, nullptr, GetCurrentThreadId());

  easel::ExportSession run(host, entry, home.write("doc.psd", "not a document"));
  testing::internal::CaptureStderr();
  // This call is there for the about dialog, and the run after it for the other two. The
  // document's text is no real document, which leads to the error that is expected below.
  run.call(host::ExportSelector::kAbout);
  run.run();
  const std::string messages = testing::internal::GetCapturedStderr();
  UnhookWindowsHookEx(hook);

  EXPECT_THAT(messages, testing::HasSubstr("Oops!: Not A Photoshop File"));
  // The map sorts by caption, so this is the order of the names and says nothing of the order in
  // which the dialogs came up.
  EXPECT_THAT(sightings, testing::ElementsAre(Pair("About KESTROW", Pair(top, false)),
                                              Pair("KESTROW", Pair(top, false)),
                                              Pair("Oops!", Pair(top, false))));
  EXPECT_TRUE(IsWindowEnabled(top));
}

}  // namespace
