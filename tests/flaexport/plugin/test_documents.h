#pragma once

#include "samples/builder/document.h"
#include "samples/builder/effect_descriptors.h"

namespace kestrow {

inline builder::Layer square(const std::string& name) {
  return builder::paintedLayer(name, {1, 1, 3, 3}, builder::solid(builder::rgb(0x336699)));
}

// An 'lrFX' block with a black drop shadow of blur 2, straight below the layer.
inline std::string legacyShadowBlock() {
  using namespace builder;
  const std::string shadow = u32(0) + u32(2 << 16) + u32(0) + u32(90 << 16) + u32(0) + zeros(10) +
                             "8BIMmul " + u8(1) + u8(0) + u8(255);
  return u32(1) + "8BIMdsdw" + sized(shadow);
}

}  // namespace kestrow
