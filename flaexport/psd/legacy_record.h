// The fixed-layout records in which older hosts describe an effect.
#pragma once

#include <cstdint>

#include "flaexport/effects/effect_color.h"
#include "flaexport/effects/layer_effect.h"
#include "flaexport/psd/psd_stream.h"

namespace kestrow {

// Reads the four components of a colour, as these records and old type blocks hold it.
EffectColor readEffectColor(PsdStream& stream, int32_t model);

// Reads one record of an 'lrFX' block, from its signature on. A record of an unknown kind or size
// gives an effect without parameters. Throws kBadFile at a wrong signature.
LayerEffect readLegacyRecord(PsdStream& stream, int32_t globalAngle);

}  // namespace kestrow
