#pragma once

#include "samples/builder/document.h"
#include "samples/builder/effect_descriptors.h"
#include "samples/builder/legacy_effects.h"

namespace kestrow {

inline builder::Layer square(const std::string& name) {
  return builder::paintedLayer(name, {1, 1, 3, 3}, builder::solid(builder::rgb(0x336699)));
}

// An 'lrFX' block with a black drop shadow of blur 2, straight below the layer.
inline std::string legacyShadowBlock() {
  using namespace builder;
  return legacyBlock({legacyShadow("dsdw", {.color = rgb(0), .blur = 2}, 90, 0)});
}

}  // namespace kestrow
