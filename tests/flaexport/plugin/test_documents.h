#pragma once

#include "samples/builder/document.h"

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

// An 'lfx2' block whose one effect is switched on and has no other parameter.
inline std::string bareEffectBlock(const std::string& effect) {
  using namespace builder;
  const auto key = [](const std::string& code) { return u32(0) + code; };
  return u32(0) + u32(16) + unicode("") + key("null") + u32(3) + key("Scl ") + "UntF#Prc" +
         zeros(8) + sized("masterFXSwitch") + "bool" + u8(1) + key(effect) + "Objc" + unicode("") +
         key(effect) + u32(1) + key("enab") + "bool" + u8(1);
}

}  // namespace kestrow
