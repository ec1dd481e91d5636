// Making a layer of point text in a fixed style.
#pragma once

#include "psbridge/workers/status.h"

PsStatus psNewTextLayer(const char* text);
