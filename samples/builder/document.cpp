/*
 * Builds the bytes of a layered Photoshop document from painters, functions that give a pixel for
 * each coordinate. Layers encode their channel data when they are made, and the with functions
 * return changed copies. Document::bytes then joins header, resources, layer section and merged
 * picture. Sizes are computed from finished strings, so each part must be complete before it is
 * wrapped.
 */
#include "samples/builder/document.h"

#include <algorithm>

#include "flaexport/psd/psd_document.h"

namespace builder {
namespace {

using kestrow::kGrayMode;
using kestrow::kRgbMode;

// The first three positions double as channel ids 0 to 2 in paintedLayer, and alpha must stay
// last, where planes.back() finds it.
constexpr uint8_t Pixel::*kMergedOrder[] = {&Pixel::red, &Pixel::green, &Pixel::blue,
                                            &Pixel::alpha};
constexpr int16_t kTransparency = -1;
constexpr int16_t kUserMask = -2;
constexpr int kDepth = 8;

// Packs one row by PackBits. For "aaab" the run of 3 gives the byte -2 and 'a'; the remaining 'b'
// gives the count byte 0 and 'b'. Runs and literals stop at 128, and an empty row gives no bytes.
std::string packBits(std::string_view row) {
  constexpr size_t kMaxRun = 128;
  constexpr size_t kMinRepeat = 3;
  const auto repeatsAt = [&](size_t at) {
    const std::string_view ahead = row.substr(at, kMaxRun);
    // A row that is equal to its end gives npos, which the minimum turns into the number of bytes
    // left.
    return std::min(ahead.find_first_not_of(ahead.front()), ahead.size());
  };
  std::string packed;
  while (!row.empty()) {
    size_t count = repeatsAt(0);
    if (count >= kMinRepeat) {
      packed += u8(1 - static_cast<int>(count)) + row.front();
    } else {
      while (count < std::min(row.size(), kMaxRun) && repeatsAt(count) < kMinRepeat) ++count;
      packed += u8(static_cast<int>(count) - 1).append(row.substr(0, count));
    }
    row.remove_prefix(count);
  }
  return packed;
}

// The row lengths of all the planes, if they are packed, and then their rows.
std::string storedRows(const Rect& bounds, const std::vector<Plane>& planes,
                       Compression compression) {
  std::string lengths;
  std::string rows;
  for (const Plane& plane : planes) {
    for (int32_t y = bounds.top; y < bounds.bottom; ++y) {
      std::string row;
      for (int32_t x = bounds.left; x < bounds.right; ++x) row += static_cast<char>(plane(x, y));
      if (compression == Compression::kPackBits) {
        row = packBits(row);
        // Only 16 bits are kept, so a packed row must be shorter than 65536 bytes.
        lengths += u16(std::ssize(row));
      }
      rows += row;
    }
  }
  return lengths + rows;
}

// The compression word stands once before all the planes passed. Layer channels are encoded one at
// a time and so have a word each; the merged picture has a single one.
std::string channelData(const Rect& bounds, const std::vector<Plane>& planes,
                        Compression compression) {
  return u16(static_cast<int>(compression)) + storedRows(bounds, planes, compression);
}

// Red, green, blue and alpha, or the first few of them.
std::vector<Plane> planesOf(const Painter& painter, size_t count) {
  std::vector<Plane> planes;
  for (const auto byte : std::span(kMergedOrder).first(count)) {
    // The painter is captured by reference, so the planes must not outlive it.
    planes.emplace_back([&painter, byte](int32_t x, int32_t y) { return painter(x, y).*byte; });
  }
  return planes;
}

// Padded before it is measured, so the length includes the padding: 5 bytes of data are stored as
// 8 with length 8.
std::string block(const std::string& key, const std::string& data) {
  return "8BIM" + key + sized(padded(data, 4));
}

// The bounds are empty, so each channel holds nothing but its compression word.
Layer setMarker(const std::string& name, int type) {
  return paintedLayer(name, {}, solid({})).withBlock("lsct", u32(type));
}

std::string recordOf(const Layer& layer) {
  constexpr int kHiddenFlag = 2;
  std::string record = edges(layer.bounds) + u16(std::ssize(layer.channels));
  for (const Channel& channel : layer.channels) {
    // The size includes the compression word, which is already part of the data.
    record += u16(channel.id) + u32(std::ssize(channel.data));
  }
  record += "8BIMnorm" + u8(layer.opacity) + u8(0) + u8(layer.visible ? 0 : kHiddenFlag) + u8(0);
  // The name is padded together with its count byte: 7 letters fill 8 bytes exactly, while 8
  // letters take 12.
  return record +
         sized(sized(layer.maskData) + sized("") + padded(counted(layer.name), 4) + layer.blocks);
}

// Records come first, then the channel data, in the same order of layers and channels, since a
// reader pairs them by position. Without layers the result is empty, and patterns are not written
// either.
std::string layerSection(const Document& document) {
  if (document.layers.empty()) return "";
  std::string info = u16(std::ssize(document.layers));
  for (const Layer& layer : document.layers) info += recordOf(layer);
  for (const Layer& layer : document.layers) {
    for (const Channel& channel : layer.channels) info += channel.data;
  }
  return sized(padded(info, 4)) + sized("") +
         (document.patterns.empty() ? "" : block("Patt", document.patterns));
}

}  // namespace

Layer Layer::hidden() const {
  Layer copy = *this;
  copy.visible = false;
  return copy;
}

Layer Layer::withOpacity(uint8_t value) const {
  Layer copy = *this;
  copy.opacity = value;
  return copy;
}

Layer Layer::withoutChannel(int16_t id) const {
  Layer copy = *this;
  std::erase_if(copy.channels, [id](const Channel& channel) { return channel.id == id; });
  return copy;
}

// The mask has its own bounds, which may differ from the layer's. Its 16 bytes of edges and 1 of
// colour are padded to 20. Use it once per layer: a second call replaces `maskData` but adds
// another mask channel.
Layer Layer::withMask(const Rect& maskBounds, uint8_t defaultColor, const Plane& values) const {
  Layer copy = *this;
  copy.maskData = padded(edges(maskBounds) + u8(defaultColor), 4);
  copy.channels.push_back({kUserMask, channelData(maskBounds, {values}, Compression::kPackBits)});
  return copy;
}

Layer Layer::withBlock(const std::string& key, const std::string& data) const {
  Layer copy = *this;
  copy.blocks += block(key, data);
  return copy;
}

Layer paintedLayer(const std::string& name, const Rect& bounds, const Painter& painter,
                   Compression compression) {
  const std::vector<Plane> planes = planesOf(painter, 4);
  Layer layer{name, bounds, {{kTransparency, channelData(bounds, {planes.back()}, compression)}}};
  for (int16_t id = 0; id < 3; ++id) {
    layer.channels.push_back({id, channelData(bounds, {planes[id]}, compression)});
  }
  return layer;
}

// Layers are stored from the bottom up, so this comes before the members of a set, and layerSet
// after them.
Layer setEnd() { return setMarker("</Layer group>", 3); }

Layer layerSet(const std::string& name) { return setMarker(name, 1); }

// Here the length excludes the padding, unlike in block: 3 bytes of data have length 3 and one
// zero after them.
std::string resource(uint16_t id, const std::string& data) {
  return "8BIM" + u16(id) + padded(counted(""), 2) + padded(sized(data), 2);
}

std::string pattern(const std::string& id, int32_t width, int32_t height, const Painter& painter,
                    bool gray) {
  // Every pattern has room for this many channels and two masks, each marked as written or not.
  constexpr size_t kChannelSlots = 24;
  constexpr int kChannelListVersion = 3;
  const Rect bounds{0, 0, width, height};
  const std::vector<Plane> planes = planesOf(painter, gray ? 1 : 3);
  std::string channels;
  for (const Plane& plane : planes) {
    // The length covers 23 bytes of description and then the packed rows with their lengths.
    channels += u32(1) + sized(u32(kDepth) + edges(bounds) + u16(kDepth) +
                               u8(static_cast<int>(Compression::kPackBits)) +
                               storedRows(bounds, {plane}, Compression::kPackBits));
  }
  // One zero word marks each unused place: 26 - 3 = 23 words for colour, 25 for gray.
  channels += zeros(4 * (kChannelSlots + 2 - planes.size()));
  // Height goes before width, and the final padding lies outside the length.
  return padded(sized(u32(1) + u32(gray ? kGrayMode : kRgbMode) + u16(height) + u16(width) +
                      unicode(id) + counted(id) + u32(kChannelListVersion) +
                      sized(edges(bounds) + u32(kChannelSlots) + channels)),
                4);
}

std::string Document::bytes() const {
  const std::vector<Plane> planes = planesOf(merged, mergedHasAlpha ? 4 : 3);
  // The channel count comes from the planes actually made, so it agrees with the merged data: 4
  // with alpha, otherwise 3.
  const std::string header = "8BPS" + u16(1) + zeros(6) + u16(std::ssize(planes)) + u32(height) +
                             u32(width) + u16(kDepth) + u16(kRgbMode);
  // The empty sized string is the colour mode section, which must be present even without data.
  return header + sized("") + sized(resources) + sized(layerSection(*this)) +
         channelData({0, 0, width, height}, planes, mergedCompression);
}

}  // namespace builder
