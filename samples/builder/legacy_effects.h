// Layer effects as an 'lrFX' block holds them: records of version 0, each switched on.
#pragma once

#include <vector>

#include "flaexport/raster/pixel.h"
#include "samples/builder/bytes.h"

namespace builder {

// An RGB colour with 16-bit components, after its model.
inline std::string storedColor(kestrow::Pixel color) {
  constexpr int kWidening = 0x101;
  return u16(0) + u16(color.red * kWidening) + u16(color.green * kWidening) +
         u16(color.blue * kWidening) + u16(0);
}

inline std::string fixedPoint(int32_t whole) { return u16(whole) + u16(0); }

inline std::string legacyRecord(const std::string& key, const std::string& fields) {
  return "8BIM" + key + sized(fields);
}

// A shadow or a glow. The colour's alpha is its opacity.
struct LegacyHalo {
  kestrow::Pixel color;
  int32_t blur = 0;
  int32_t intensity = 0;
};

// For 'dsdw' and 'isdw'.
inline std::string legacyShadow(const std::string& key, const LegacyHalo& halo, int32_t angle,
                                int32_t distance) {
  return legacyRecord(key, u32(0) + fixedPoint(halo.blur) + fixedPoint(halo.intensity) +
                               fixedPoint(angle) + fixedPoint(distance) + storedColor(halo.color) +
                               "8BIMmul " + u8(true) + u8(true) + u8(halo.color.alpha));
}

inline std::string glowFields(const LegacyHalo& halo) {
  return u32(0) + fixedPoint(halo.blur) + fixedPoint(halo.intensity) + storedColor(halo.color) +
         "8BIMscrn" + u8(true) + u8(halo.color.alpha);
}

inline std::string legacyOuterGlow(const LegacyHalo& halo) {
  return legacyRecord("oglw", glowFields(halo));
}

inline std::string legacyInnerGlow(const LegacyHalo& halo, bool fromEdge) {
  return legacyRecord("iglw", glowFields(halo) + u8(fromEdge));
}

// The colours' alphas are their opacities.
struct LegacyBevel {
  uint8_t style;
  kestrow::Pixel highlight;
  kestrow::Pixel shadow;
  int32_t angle;
  int32_t depth;
  int32_t blur;
  bool down = false;
};

inline std::string legacyBevel(const LegacyBevel& bevel) {
  return legacyRecord("bevl", u32(0) + fixedPoint(bevel.angle) + fixedPoint(bevel.depth) +
                                  fixedPoint(bevel.blur) + "8BIMscrn8BIMmul " +
                                  storedColor(bevel.highlight) + storedColor(bevel.shadow) +
                                  u8(bevel.style) + u8(bevel.highlight.alpha) +
                                  u8(bevel.shadow.alpha) + u8(true) + u8(true) + u8(bevel.down));
}

// This record exists only in version 2, which repeats the colour.
inline std::string legacyFill(kestrow::Pixel color) {
  return legacyRecord("sofi", u32(2) + "8BIMnorm" + storedColor(color) + u8(color.alpha) +
                                  u8(true) + storedColor(color));
}

inline std::string legacyBlock(const std::vector<std::string>& records) {
  return u16(0) + u16(std::ssize(records)) + joined(records);
}

}  // namespace builder
