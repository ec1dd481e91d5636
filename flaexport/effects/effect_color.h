// A colour of a document, brought to the 8-bit RGB that effects paint with.
#pragma once

#include <array>
#include <cstdint>

#include "flaexport/raster/pixel.h"

namespace kestrow {

class EffectColor {
 public:
  // Opaque black.
  EffectColor() = default;

  // From 16-bit components in the RGB, HSB or CMYK model. Any other model gives black.
  static EffectColor fromComponents(const std::array<uint16_t, 4>& components, int32_t model);

  // From fractions between 0 and 1.
  static EffectColor fromFloats(double red, double green, double blue, double alpha);

  ColorWord word() const { return pixel_.word(); }
  std::array<uint8_t, 4> rgba8() const {
    return {pixel_.red, pixel_.green, pixel_.blue, pixel_.alpha};
  }

 private:
  EffectColor(int32_t red, int32_t green, int32_t blue, int32_t alpha = kOpaque)
      : pixel_{clampToByte(blue), clampToByte(green), clampToByte(red), clampToByte(alpha)} {}

  static EffectColor fromHsb(int32_t degrees, int32_t saturation, int32_t brightness);

  Pixel pixel_{0, 0, 0, kOpaque};
};

}  // namespace kestrow
