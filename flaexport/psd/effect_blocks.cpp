/*
 * Fills a layer's effect list from either of two block formats, one effect at a time. Each effect
 * is read whole before its own switch is examined, so that a disabled one still moves the stream
 * on to the next.
 */
#include "flaexport/psd/effect_blocks.h"

#include <utility>

#include "flaexport/errors.h"
#include "flaexport/psd/descriptor_reader.h"
#include "flaexport/psd/legacy_record.h"

namespace kestrow {

bool readDescriptorEffects(PsdStream& stream, int32_t globalAngle, const PatternFinder& findPattern,
                           EffectList& effects) {
  DescriptorReader reader(stream, findPattern);
  bool hasMasterSwitch = false;
  try {
    const uint32_t count = reader.readBlockHeader();
    // Set once the header is read, so that the handler can tell a failure before the switch from
    // one after it. In the latter case the effects already added stay in the list.
    hasMasterSwitch = true;
    for (uint32_t i = 0; i < count; ++i) {
      LayerEffect effect = reader.readEffect(globalAngle);
      if (effect.paramValue("enab"_id) != 0) effects.addEffect(std::move(effect));
    }
  } catch (const Error& error) {
    if (error.code() != ErrorCode::kUnrecognised) throw;
    // A block that is not understood up to its switch leaves the layer to its 'lrFX' block.
    if (hasMasterSwitch) effects.noteUnreadEffects(EffectSource::kDescriptor);
  }
  return hasMasterSwitch;
}

void readLegacyEffects(PsdStream& stream, int32_t globalAngle, EffectList& effects) {
  stream.readU16();  // The version.
  for (int32_t left = stream.readI16(); left > 0; --left) {
    LayerEffect effect = readLegacyRecord(stream, globalAngle);
    if (effect.paramValue(legacy::kApply) != 0) effects.addEffect(std::move(effect));
  }
}

}  // namespace kestrow
