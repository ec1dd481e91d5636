// The size and mode of the image, and painting on the selected layer.
#pragma once

#include "psbridge/workers/status.h"

constexpr int32_t kNotGiven = -1;
constexpr int32_t kFullyOpaque = 100;

PsStatus psDeleteSelectedPixels();
PsStatus psCrop();
PsStatus psNewLayerFromBackground();
PsStatus psConvertToRgb();

// A side that is kNotGiven follows the other in proportion.
PsStatus psSizeImage(int32_t width, int32_t height);

// A side that is kNotGiven stays. The one anchor code serves both axes; kNotGiven is the centre.
PsStatus psCanvasSize(int32_t width, int32_t height, int32_t anchor);

PsStatus psFillWhite();
PsStatus psFillForegroundColor(int32_t opacity);
PsStatus psSetForegroundColor(int32_t red, int32_t green, int32_t blue);
PsStatus psSetLevels(int32_t black, float gamma, int32_t white);
