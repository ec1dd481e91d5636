// The host's progress bar.
#pragma once

#include "platform/host/types.h"

namespace host {

using ProgressTask = SuiteError (*)(void* data);

struct ProgressSuite {
  static constexpr const char* kName = "Photoshop Progress Suite for Plug-ins";
  static constexpr int16_t kVersion = 1;

  // Calls the task, and shows the bar until it returns. The text may be null.
  SuiteError (*RunTask)(const char* text, ProgressTask task, void* data);
  UnusedSlot unused1[7];
  Boolean (*TestAbort)();
  void (*Update)(int32_t done, int32_t total);
};
HOST_ASSERT_SLOT(ProgressSuite, RunTask, 0);
HOST_ASSERT_SLOT(ProgressSuite, TestAbort, 8);
HOST_ASSERT_SLOT(ProgressSuite, Update, 9);

}  // namespace host
