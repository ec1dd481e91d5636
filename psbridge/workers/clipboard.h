// Copying and pasting pixels through the host's clipboard.
#pragma once

#include "psbridge/workers/status.h"

PsStatus psCopy();
PsStatus psCopyMerged();
PsStatus psPaste();
PsStatus psPasteInto();
