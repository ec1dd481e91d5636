#include "psbridge/workers/progress.h"

#include "psbridge/workers/suites.h"

PsStatus psRunProgressTask(host::ProgressTask task) {
  const host::ProgressSuite* suite = getProgressSuite();
  int32_t taskData = 0;
  return suite ? suite->RunTask(/*text=*/nullptr, task, &taskData) : kPsNoProgressSuite;
}

int32_t psProgressTestAbort() {
  const host::ProgressSuite* suite = getProgressSuite();
  return suite ? suite->TestAbort() : 0;
}

void psProgressUpdate(int32_t done, int32_t total) {
  if (const host::ProgressSuite* suite = getProgressSuite()) suite->Update(done, total);
}
