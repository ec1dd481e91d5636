// The host's collection of patterns, and layers that are filled with one.
#pragma once

#include "psbridge/workers/host_objects.h"
#include "psbridge/workers/status.h"

PsStatus psSavePatternsToFile(const char* path);
PsStatus psReplacePatternsWithFile(const char* path);
PsStatus psLoadPatternFile(const char* path);
PsStatus psDeletePattern(int32_t index);
PsStatus psNewPatternFillLayer(const char* name, int32_t opacity, int32_t scale,
                               const char* patternName, const char* patternId);

// What the host says about the new pattern. Null on failure.
OwnedDescriptor psDefinePatternFromSelection(const char* name);
