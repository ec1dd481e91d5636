// Drawing a layer's effects into its pixels, which the document saves without them.
#pragma once

#include "flaexport/effects/layer_effect.h"
#include "flaexport/raster/layer_image.h"

namespace kestrow {

// A new image of the layer with its effects, which may reach beyond the layer. They are drawn in a
// fixed order, each on the result of those before it, and all with the normal blend mode.
// Throws kBadEffect if none of them is known or one lacks what it needs, kTooLarge rather than
// allocate a result that no bitmap could hold, and kNoMemory.
LayerImage renderLayerEffects(const LayerImage& layer, const EffectList& effects);

}  // namespace kestrow
