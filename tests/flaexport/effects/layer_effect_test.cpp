/*
 * Checks two conversions against tables of worked cases: an effect's parameter measured against
 * the range that its id implies, and colour components of several models packed into a word of
 * alpha, red, green and blue.
 */
#include "flaexport/effects/layer_effect.h"

#include <gmock/gmock.h>

#include "flaexport/effects/effect_color.h"

namespace kestrow {
namespace {

TEST(LayerEffect, ScalesAParameterByItsRange) {
  LayerEffect effect("DrSh"_id, EffectSource::kDescriptor, 0);
  effect.addParam(legacy::kOpacity, 128);
  effect.addParam("Opct"_id, 75);
  effect.addParam("lagl"_id, -90);
  effect.addParam("Clr "_id, 0xFF);
  // 128 of 255 is 50 percent, and half way from 10 to 30 is 20. An angle of -90 is a quarter of
  // the way from -180 to 180. A parameter the effect lacks counts as 100 percent but scales to 0.
  const struct {
    ParamId id;
    int32_t percent;
    int32_t from10To30;
  } cases[] = {{legacy::kOpacity, 50, 20},
               {"Opct"_id, 75, 25},
               {"lagl"_id, 25, 15},
               {"Clr "_id, 0, 0},
               {"none"_id, 100, 0}};
  for (const auto& each : cases) {
    EXPECT_EQ(effect.paramPercent(each.id), each.percent);
    EXPECT_EQ(effect.paramScaled(each.id, 10, 30), each.from10To30);
  }
}

TEST(EffectColor, ConvertsEachModel) {
  enum { kRgb, kHsb, kCmyk, kLab = 7 };
  constexpr uint16_t kFull = 65535;
  // At 15 degrees into a sector, one colour has fallen to 192 or risen to 66. The lowest is 1.
  const auto hue = [](int degrees) {
    return std::array<uint16_t, 4>{static_cast<uint16_t>(degrees * kFull / 360), kFull, kFull, 0};
  };
  // Components are cut down, not rounded: 32768 of 65535 gives 127.5 and so 7F. In the CMYK cases
  // a full component means no ink, so full, 0 and 32768 become red FF, green 00 and blue 7F.
  const struct {
    int32_t model;
    std::array<uint16_t, 4> components;
    ColorWord word;
  } cases[] = {{kRgb, {kFull, 32768, 256, 0}, 0xFFFF7F00},
               {kCmyk, {kFull, 0, 32768, 1}, 0xFFFF007F},
               {kCmyk, {kFull, kFull, kFull, 0}, 0xFF000000},
               {kLab, {9000, 50, 50, 0}, 0xFF000000},
               {kHsb, {12345, 0, 32768, 0}, 0xFF7F7F7F},
               {kHsb, hue(15), 0xFFFF4201},
               {kHsb, hue(75), 0xFFC0FF01},
               {kHsb, hue(135), 0xFF01FF42},
               {kHsb, hue(195), 0xFF01C0FF},
               {kHsb, hue(255), 0xFF4201FF},
               {kHsb, hue(315), 0xFFFF01C0},
               {kHsb, hue(360), 0xFFFF0201}};
  for (const auto& each : cases) {
    EXPECT_EQ(EffectColor::fromComponents(each.components, each.model).word(), each.word)
        << "model " << each.model << ", first component " << each.components[0];
  }
  // Floats are clamped first, then cut: -3 becomes 0, and 0.25 * 255 = 63.75 becomes 63.
  EXPECT_THAT(EffectColor::fromFloats(1, 0.5, -3, 0.25).rgba8(),
              testing::ElementsAre(255, 127, 0, 63));
}

}  // namespace
}  // namespace kestrow
