// The notes that are stuck on a document.
#pragma once

#include "psbridge/workers/status.h"

PsStatus psNewAnnotation(int32_t x, int32_t y, int32_t width, int32_t height);
PsStatus psSetAnnotationText(int32_t index, const char* text);
PsStatus psHideAnnotations();
