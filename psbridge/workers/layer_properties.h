// Selecting a layer, and changing one of its properties.
#pragma once

#include "psbridge/workers/form.h"

PsStatus psSelectLayerByName(const char* name);
PsStatus psSetLayerVisibility(const LayerRef& layer, bool show);
PsStatus psSetLayerOpacity(const LayerRef& layer, int32_t percent);
PsStatus psUnprotectLayer(const LayerRef& layer);
PsStatus psRenameSelectedLayer(const char* name);

// From the selected layer.
PsStatus psUnlinkLayer(const LayerRef& layer);
