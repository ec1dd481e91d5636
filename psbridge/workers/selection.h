// The selected area of the current document, and its channels.
#pragma once

#include "psbridge/workers/status.h"

// Channels of the selected layer.
constexpr host::TypeId kLayerTransparency = 0;
constexpr host::TypeId kLayerMask = "Msk "_id;

PsStatus psSetSelectionFromChannel(host::TypeId channel);
PsStatus psAddChannelToSelection(host::TypeId channel);
PsStatus psSubtractChannelFromSelection(host::TypeId channel);
PsStatus psIntersectChannelWithSelection(host::TypeId channel);

PsStatus psMarqueeSelection(int32_t left, int32_t top, int32_t right, int32_t bottom);
PsStatus psInverseSelection();
PsStatus psSelectAll();
PsStatus psSelectNone();
PsStatus psSelectionFromAlphaChannel(const char* name);

PsStatus psCreateAlphaChannel(const char* name);
PsStatus psSelectRgbChannels();
PsStatus psDeleteChannel(const char* name);
