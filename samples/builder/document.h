// Makes layered documents, for the sample, the tests and the benchmark. The parts are kept as the
// bytes that they are stored as, so a test can damage any of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flaexport/psd/channel_rows.h"
#include "flaexport/raster/pixel.h"
#include "samples/builder/bytes.h"

namespace builder {

using kestrow::Compression;
using kestrow::Pixel;
using kestrow::Rect;

// A picture, or one channel of it, as a function of the point in the document.
using Painter = std::function<Pixel(int32_t x, int32_t y)>;
using Plane = std::function<uint8_t(int32_t x, int32_t y)>;

// 0xRRGGBB
constexpr Pixel rgb(uint32_t color, uint8_t alpha = 255) {
  return Pixel::fromWord(color).withAlpha(alpha);
}

inline Painter solid(Pixel color) {
  return [color](int32_t, int32_t) { return color; };
}

struct Channel {
  int16_t id;
  // From the compression on.
  std::string data;
};

struct Layer {
  std::string name;
  Rect bounds = {};
  std::vector<Channel> channels = {};
  uint8_t opacity = 255;
  bool visible = true;
  std::string maskData = {};
  std::string blocks = {};

  // Each returns a changed copy.
  Layer hidden() const;
  Layer withOpacity(uint8_t value) const;
  Layer withoutChannel(int16_t id) const;
  Layer withMask(const Rect& maskBounds, uint8_t defaultColor, const Plane& values) const;
  Layer withBlock(const std::string& key, const std::string& data) const;
};

// With transparency, red, green and blue, in that order.
Layer paintedLayer(const std::string& name, const Rect& bounds, const Painter& painter,
                   Compression compression = Compression::kPackBits);

// The layers of a set go after its end marker and before the set.
Layer setEnd();
Layer layerSet(const std::string& name);

std::string resource(uint16_t id, const std::string& data);

// A grey pattern stores the painter's red.
std::string pattern(const std::string& id, int32_t width, int32_t height, const Painter& painter,
                    bool gray = false);

struct Document {
  int32_t width;
  int32_t height;
  // The bottom one first.
  std::vector<Layer> layers = {};
  std::string resources = {};
  std::string patterns = {};
  Painter merged = solid(rgb(0xFFFFFF));
  bool mergedHasAlpha = false;
  Compression mergedCompression = Compression::kPackBits;

  std::string bytes() const;
};

}  // namespace builder
