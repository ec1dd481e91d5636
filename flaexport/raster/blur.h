// The soft silhouette from which shadows, glows, bevels and strokes are made.
#pragma once

#include <cstdint>

#include "flaexport/raster/layer_image.h"

namespace kestrow {

enum class DiskWeights {
  kEven,
  // What lies within half the radius counts twice.
  kCentreWeighted,
};

// How far a blur of this size reaches. Beyond 30 pixels its disk is cut to a square.
int32_t blurRadius(double size);

// A black image, larger than the source by the blur's radius on every side, whose alpha is the
// average of the source's over a disk of radius `size`.
LayerImage blurAlpha(const LayerImage& source, double size, DiskWeights weights);

}  // namespace kestrow
