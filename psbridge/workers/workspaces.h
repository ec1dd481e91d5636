// The host's named arrangements of palettes and windows.
#pragma once

#include "psbridge/workers/status.h"

PsStatus psSelectWorkspace(const char* name);
PsStatus psSaveWorkspace(const char* name);
PsStatus psDeleteWorkspace(const char* name);
