// Adding, removing, merging and moving layers.
#pragma once

#include "psbridge/workers/form.h"

PsStatus psDuplicateSelectedLayerToNewDoc(const char* documentName, const char* layerName);
PsStatus psDuplicateSelectedLayer(const char* name);
PsStatus psDeleteSelectedLayer();
PsStatus psNewEmptyLayer(const char* name);
PsStatus psSetLayerIndex(const LayerRef& layer, int32_t index);
PsStatus psMergeDown();
PsStatus psMergeClippingGroup();
PsStatus psRasterizeLayer(const LayerRef& layer);

// Moves its content, by pixels.
PsStatus psMoveSelectedLayer(int32_t dx, int32_t dy);
