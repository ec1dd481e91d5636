/*
 * Checks a layer's channel ids as they are added, and draws its effects into its image.
 */
#include "flaexport/psd/psd_layer.h"

#include "flaexport/effects/renderer.h"
#include "flaexport/errors.h"

namespace kestrow {

void PsdLayer::addChannel(int16_t channelId, uint32_t length) {
  const auto channel = static_cast<ChannelId>(channelId);
  // The ids from -2 to 2 pass.
  require(channel >= ChannelId::kUserMask && channel <= ChannelId::kBlue, ErrorCode::kBadChannelId);
  channels.push_back({channel, length});
}

bool PsdLayer::applyEffects(LayerImage& image) const {
  if (!effects.hasEffects()) return true;
  try {
    // The image takes new pixels only once the whole rendering has succeeded.
    image.takePixelsFrom(renderLayerEffects(image, effects));
    return true;
  } catch (const Error& error) {
    if (error.code() == ErrorCode::kNoMemory) throw;
    return false;
  }
}

}  // namespace kestrow
