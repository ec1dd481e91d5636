// A disk is a stack of horizontal chords, and the alpha along a chord is the difference of two
// running sums. So a pixel costs two reads for each row of the disk instead of one for each cell.
#include "flaexport/raster/blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace kestrow {
namespace {

constexpr int32_t kMaxRadius = 30;

// Columns that are summed together. A fixed count lets the compiler use vector instructions.
constexpr int32_t kBatch = 32;

// Running sums may wrap: their difference over one chord is still exact.
using RunningSum = uint16_t;
static_assert((2 * kMaxRadius + 1) * kOpaque <= std::numeric_limits<RunningSum>::max());

// The cells of row `dy` of the kernel that lie at most `reach` columns from its centre.
struct Chord {
  int32_t dy;
  int32_t reach;
};

// A cell's weight is the number of chords that cover it.
struct Kernel {
  std::vector<Chord> chords;
  uint32_t totalWeight = 0;

  void addDisk(double size, int32_t radius) {
    for (int32_t dy = -radius; dy <= radius; ++dy) {
      int32_t reach = radius;
      while (reach >= 0 && std::sqrt(dy * dy + reach * reach) > size) --reach;
      if (reach < 0) continue;
      chords.push_back({dy, reach});
      totalWeight += 2 * reach + 1;
    }
  }
};

Kernel makeDiskKernel(double size, DiskWeights weights) {
  Kernel kernel;
  kernel.addDisk(size, blurRadius(size));
  if (weights == DiskWeights::kCentreWeighted) kernel.addDisk(size * 0.5, blurRadius(size));
  return kernel;
}

// Running sums of alpha along the most recent rows of an image, as many as a kernel covers.
class RowSums {
 public:
  RowSums(const LayerImage& source, int32_t radius)
      : source_(source),
        radius_(radius),
        rows_(std::min(2 * radius + 1, source.height())),
        // The kernel's centre goes a radius beyond either side, and its edge as far again.
        columns_(source.width() + 4 * radius + kBatch),
        block_(allocateZeroed(uint64_t{sizeof(RunningSum)} * rows_ * columns_)) {}

  // Takes in a row of the source in place of the oldest.
  void add(int32_t y) {
    RunningSum* const end = start(y) + columns_;
    RunningSum* next = start(y) + 2 * radius_ + 1;
    RunningSum sum = 0;
    for (const Pixel& pixel : source_.pixels(y)) *next++ = sum += pixel.alpha;
    std::fill(next, end, sum);
  }

  // Element i is the sum of all that lies left of column i of the blurred image.
  const RunningSum* row(int32_t y) { return start(y) + radius_; }

 private:
  RunningSum* start(int32_t y) {
    const size_t slot = (y - source_.bounds().top) % rows_;
    return reinterpret_cast<RunningSum*>(block_.data()) + slot * columns_;
  }

  const LayerImage& source_;
  int32_t radius_;
  int32_t rows_;
  int32_t columns_;
  OwnedBlock block_;
};

// The running sums at the two ends of a chord centred on a row's first pixel.
struct ChordEnds {
  const RunningSum* left;
  const RunningSum* right;
};

void kernelAverage(std::span<const ChordEnds> chords, uint32_t totalWeight, std::span<Pixel> row) {
  for (size_t first = 0; first < row.size(); first += kBatch) {
    std::array<uint32_t, kBatch> sums{};
    for (const ChordEnds& chord : chords) {
      const RunningSum* left = chord.left + first;
      const RunningSum* right = chord.right + first;
      for (int32_t i = 0; i < kBatch; ++i) sums[i] += static_cast<RunningSum>(right[i] - left[i]);
    }
    const size_t count = std::min<size_t>(kBatch, row.size() - first);
    for (size_t i = 0; i < count; ++i) row[first + i].alpha = sums[i] / totalWeight;
  }
}

}  // namespace

int32_t blurRadius(double size) {
  return std::clamp(truncateToInt(std::ceil(size)), 0, kMaxRadius);
}

LayerImage blurAlpha(const LayerImage& source, double size, DiskWeights weights) {
  const int32_t radius = blurRadius(size);
  const Rect& bounds = source.bounds();
  LayerImage result = LayerImage::blank(bounds.grownBy(radius));
  const Kernel kernel = makeDiskKernel(size, weights);
  if (kernel.totalWeight == 0 || !source.hasPixels()) return result;

  RowSums sums(source, radius);
  std::vector<ChordEnds> chords;
  for (int32_t y = result.bounds().top; y < result.bounds().bottom; ++y) {
    if (y + radius < bounds.bottom) sums.add(y + radius);
    chords.clear();
    for (const Chord& chord : kernel.chords) {
      if (y + chord.dy < bounds.top || y + chord.dy >= bounds.bottom) continue;
      const RunningSum* centre = sums.row(y + chord.dy);
      chords.push_back({centre - chord.reach, centre + chord.reach + 1});
    }
    kernelAverage(chords, kernel.totalWeight, result.pixels(y));
  }
  return result;
}

}  // namespace kestrow
