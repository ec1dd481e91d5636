// Requests to the companion filter, a plug-in of the same family that can see a document's pixels
// and resources. A number that it does not answer is left as the caller set it, and is no failure.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "psbridge/workers/status.h"

using FilterNumbers = std::array<int32_t, 4>;

// Goes through the host's own filter event instead.
PsStatus psCallInvertFilter(int32_t& left);

// Left, top, right, bottom.
PsStatus psFilterCall(FilterNumbers& edges);

// kPsFilterSilent if the event is played but the answer is not the filter's.
PsStatus psFilterConfirm();

// Red, green, blue, alpha.
PsStatus psFilterGetBackgroundColor(bool& found, FilterNumbers& color);

// Red, green, blue, radius.
PsStatus psFilterGetRoundRectInfo(FilterNumbers& info);

PsStatus psFilterCountResources(int32_t kind, int32_t& count);
PsStatus psFilterGetResource(int32_t kind, int32_t number, std::optional<std::string>& data);
PsStatus psFilterDeleteResource(int32_t kind, int32_t number);
PsStatus psFilterAddResource(int32_t kind, const char* text);

// Takes cyan, yellow, magenta, black, in that order, and gives red, green, blue in the first three.
PsStatus psFilterConvertColorToRgb(int16_t mode, FilterNumbers& color);
