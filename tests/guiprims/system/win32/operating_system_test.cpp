/*
 * Runs the Windows-only primitives against real windows and programs. The window test creates
 * hidden windows of several classes, lets Lisp collect, show and hide them, and reads their
 * visibility back from the system. The program test looks for files that the started commands
 * write.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/guiprims/support/toolkit_session.h"

namespace {

using Window = std::shared_ptr<HWND__>;

// The window starts hidden, as its style lacks WS_VISIBLE, and is destroyed with its last shared
// pointer. Registering a class name a second time fails without harm, since the class already
// exists.
Window hiddenWindow(const char* className) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.lpszClassName = className;
  RegisterClassA(&windowClass);
  return {
      CreateWindowExA(0, className, "", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr),
      DestroyWindow};
}

bool isShown(const Window& window) { return IsWindowVisible(window.get()); }

TEST(HostWindows, AreAllCollectedAndShownByClass) {
  ToolkitSession session(Collection::kAtEveryAllocation);
  const Window stranger = hiddenWindow("Stranger");
  std::vector<Window> ours(40);
  // Twenty windows of each class, by turns.
  for (size_t i = 0; i < ours.size(); ++i)
    ours[i] = hiddenWindow(i % 2 ? "PSViewC" : "A.PSFloatC2");

  session.eval("(define all (os-collect-photoshop-windows))");
  EXPECT_EQ(session.eval("(equal? all (os-collect-photoshop-windows))"), "#t");
  EXPECT_EQ(session.eval("(os-show-window-collection all 5)"), "0");
  EXPECT_TRUE(std::all_of(ours.begin(), ours.end(), isShown));
  EXPECT_FALSE(isShown(stranger));

  ours.push_back(hiddenWindow("Photoshop"));
  session.eval(R"((os-show-process "Photoshop" 5))");
  EXPECT_TRUE(isShown(ours.back()));
  session.eval("(os-show-photoshop 0)");
  EXPECT_TRUE(std::none_of(ours.begin(), ours.end(), isShown));
}

TEST(Programs, TheShellIsAwaitedAndAProgramIsStarted) {
  ToolkitSession session;
  const auto make = [&](const char* name) {
    // Ends with the quote that closes the Lisp string which the caller opened.
    return R"(echo x > \")" + session.scratch().path(name) + R"(\"")";
  };
  session.eval("(wx-shell \"" + make("one") + ")");
  EXPECT_EQ(session.eval(R"((wx-file-exists (string-append *scratch* "one")))"), "1");
  session.eval("(wx-execute \"cmd /c " + make("two") + ")");
  // Unlike the shell call above, this one may return before the file exists, so the test polls.
  EXPECT_EQ(
      session.eval(R"((test-until (lambda () (wx-file-exists (string-append *scratch* "two")))))"),
      "1");
}

}  // namespace
