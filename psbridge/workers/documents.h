// Opening, making, saving, closing and switching documents.
#pragma once

#include "psbridge/workers/status.h"

PsStatus psOpenDocument(const char* path);
PsStatus psNewDocument(int32_t width, int32_t height, int32_t resolution);
PsStatus psSaveDocument();
PsStatus psSaveDocumentAs(const char* path, bool asCopy);
PsStatus psSaveDocumentAsPng(const char* path);
PsStatus psRevertDocument();
PsStatus psSelectDocByOffset(int32_t offset);
PsStatus psAssignProfile(const char* name);

// Unsaved changes are lost.
PsStatus psCloseDocument();

// Leaves quick-mask mode.
PsStatus psStandardEditMode();
