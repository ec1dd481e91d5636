// Work under the host's progress bar.
#pragma once

#include "platform/host/progress_suite.h"
#include "psbridge/workers/status.h"

// The host calls the task before this returns. No exception may leave the task.
PsStatus psRunProgressTask(host::ProgressTask task);

// Not 0 once the user has asked to stop.
int32_t psProgressTestAbort();

void psProgressUpdate(int32_t done, int32_t total);
