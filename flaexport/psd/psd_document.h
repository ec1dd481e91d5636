// A layered document, without its pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flaexport/psd/psd_layer.h"

namespace kestrow {

// No edge of the canvas, a layer or a mask lies further from the origin. That leaves room in 32
// bits for effects and for twentieths of a pixel, and is far beyond what the host allows.
constexpr int32_t kMaxCoordinate = 1 << 26;

// The colour modes that are read: documents are RGB, and patterns may be grey.
constexpr uint16_t kGrayMode = 1;
constexpr uint16_t kRgbMode = 3;

struct PsdDocument {
  // That of the file.
  std::string name;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t channelCount = 0;
  int32_t writerVersion = 5;
  // The light that effects can share, in degrees.
  int32_t globalAngle = 30;
  int32_t globalAltitude = 30;
  // One for each layer, as far as the table goes.
  std::vector<uint16_t> groupIds;
  // The bottom one first.
  std::vector<PsdLayer> layers;

  // Hides every layer that has a hidden set anywhere around it.
  void hideLayersOfHiddenSets();
};

}  // namespace kestrow
