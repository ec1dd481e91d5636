// The two blocks of a layer record that describe its effects. The stream is confined to the block,
// and effects that are switched off are left out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "flaexport/effects/layer_effect.h"
#include "flaexport/psd/psd_stream.h"

namespace kestrow {

// The document's pattern with this identifier, or null.
using PatternFinder = std::function<std::shared_ptr<const LayerImage>(const std::string& id)>;

// Reads an 'lfx2' block. What it does not understand, as later hosts write it, ends the list, which
// then notes that it lacks effects; the document reads on. Returns whether it got as far as the
// master switch, on or off: the block then speaks for the layer, and a later 'lrFX' block is to be
// ignored.
bool readDescriptorEffects(PsdStream& stream, int32_t globalAngle, const PatternFinder& findPattern,
                           EffectList& effects);

// Reads an 'lrFX' block, passing over records of an unknown kind or size.
void readLegacyEffects(PsdStream& stream, int32_t globalAngle, EffectList& effects);

}  // namespace kestrow
