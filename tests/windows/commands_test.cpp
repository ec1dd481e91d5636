// Commands that the plug-ins wait for, while the host's windows go on being asked things.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <functional>
#include <thread>

#include "platform/os/files.h"
#include "platform/os/launch.h"
#include "tests/support/scratch_folder.h"

namespace {

// A program that sends a message to every window waits for each to answer; here the program's
// part is played by another thread, and the command goes on until that thread has had its answer.
TEST(Commands, TheWaitingThreadsWindowsStillAnswer) {
  const HWND window =
      CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(window);
  const ScratchFolder folder;
  const std::string answered = folder.path("answered");
  const std::string command = "for /l %i in (0,0,1) do @if exist \"" + answered + "\" exit 7";

  const std::function<int()> waitingRuns[] = {
      [&] { return os::runCommand(command); },
      [&] {
        os::runInInterpreter(command);
        return 7;
      },
  };
  for (const auto& run : waitingRuns) {
    std::remove(answered.c_str());
    bool wasAnswered = false;
    std::thread sender([&] {
      constexpr UINT kPatience = 30000;  // milliseconds
      DWORD_PTR result = 0;
      wasAnswered = SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kPatience, &result);
      os::writeFile(answered, "");  // Either way the command may end now.
    });
    EXPECT_EQ(run(), 7);
    sender.join();
    EXPECT_TRUE(wasAnswered);
  }
  DestroyWindow(window);
}

}  // namespace
