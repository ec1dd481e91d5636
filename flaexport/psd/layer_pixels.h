// From a layer's stored channels to its pixels.
#pragma once

#include <optional>

#include "flaexport/psd/channel_rows.h"
#include "flaexport/psd/psd_layer.h"

namespace kestrow {

struct LayerChannels {
  std::optional<ChannelRows> red;
  std::optional<ChannelRows> green;
  std::optional<ChannelRows> blue;
  std::optional<ChannelRows> transparency;
  std::optional<ChannelRows> mask;
};

// Both read from where the stream stands.
LayerChannels readChannels(PsdStream& stream, const PsdLayer& layer);

// The merged image keeps the tables of all its channels before any of their rows.
LayerChannels readMergedChannels(PsdStream& stream, const Rect& bounds, int channelCount);

// An opaque image of the three colours, which must be there. They may be the same rows.
LayerImage decodeColors(const Rect& bounds, const ChannelRows& red, const ChannelRows& green,
                        const ChannelRows& blue);

// The layer with its transparency, opacity and mask, but not its effects. Throws kEmptyLayer,
// kNoTransparency or kMissingColorChannel for a layer that has no picture to give.
LayerImage render(const PsdLayer& layer, const LayerChannels& channels);

}  // namespace kestrow
