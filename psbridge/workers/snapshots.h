// Named states of a document: history snapshots and layer comps.
#pragma once

#include "psbridge/workers/form.h"

struct LayerCompRef : Form {
  LayerCompRef(const char* name) : Form(named("compsClass", name)) {}
  LayerCompRef(int32_t identifier) : Form(identified("compsClass", identifier)) {}
};

PsStatus psTakeSnapshot(const char* name);
PsStatus psRestoreSnapshot(const char* name);
PsStatus psDeleteCurrentSnapshot();
PsStatus psApplyLayerComp(const LayerCompRef& comp);

// Makes it the source of the history brush, and leaves the picture as it is.
PsStatus psSelectSnapshot(const char* name);
