// Save for Web, and the slices that it goes by.
#pragma once

#include "psbridge/workers/host_objects.h"
#include "psbridge/workers/status.h"

PsStatus psClearSlices();
PsStatus psSaveForWeb(OwnedDescriptor options, const char* path);

// Writes a GIF, with fixed options.
PsStatus psSaveForWebTest(const char* path);
