// What a layer's record says of it. Its pixels stay in the file until PsdFile::loadLayer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flaexport/effects/layer_effect.h"
#include "flaexport/psd/text_info.h"
#include "flaexport/raster/layer_image.h"

namespace kestrow {

enum class LayerKind {
  kBase = 0,
  kClipped = 1,
  kText = 2,
  // A layer set is two records: the end marker below its layers, the set above. They mostly have
  // no pixels, but some programs store the set's own picture in its record.
  kSetEnd = 9,
  kSet = 10,
  kEmpty = 11,
  // Also the merged image.
  kBackground = 13,
};

enum class ChannelId : int16_t { kUserMask = -2, kTransparency = -1, kRed, kGreen, kBlue };

struct StoredChannel {
  ChannelId id;
  uint32_t length;
};

struct LayerMask {
  Rect bounds;
  // The value outside the bounds: 0 hides, and anything else shows.
  uint8_t defaultColor = 0;
  // They change nothing: a mask is always applied, and never inverted.
  uint8_t flags = 0;
};

struct PsdLayer {
  std::string name;
  int32_t id = -1;
  uint16_t groupId = 0;
  LayerKind kind = LayerKind::kClipped;
  Rect bounds;
  uint8_t opacity = kOpaque;
  // False also inside a hidden set.
  bool visible = true;
  std::optional<LayerMask> mask;
  std::optional<TextInfo> text;
  EffectList effects;

  // In the order of their data, which starts at the offset.
  std::vector<StoredChannel> channels;
  uint64_t channelDataOffset = 0;
  // For the one layer of a document that has no layer records, the number of channels at the
  // offset. There are then no `channels`.
  std::optional<uint16_t> mergedChannelCount;

  bool isSetMarker() const { return kind == LayerKind::kSet || kind == LayerKind::kSetEnd; }

  // Throws kBadChannelId for a channel that is not one of the five.
  void addChannel(int16_t channelId, uint32_t length);

  // Draws the layer's effects, if it has any, into its image. Where they cannot be drawn, leaves
  // the image as it was and returns false.
  bool applyEffects(LayerImage& image) const;
};

}  // namespace kestrow
