/*
 * Reads the stored numbers of one effect, turns them into the settings that the drawing functions
 * take, and hands those over with the image. Glows and shadows share one way of reading: a shadow
 * is first read as a glow and then given its own alpha and shift. The functions keep no state and
 * leave the image they are given unchanged.
 */
#include "flaexport/effects/legacy_effects.h"

#include <algorithm>
#include <utility>

#include "flaexport/effects/bevel.h"
#include "flaexport/effects/drawing.h"
#include "flaexport/errors.h"
#include "flaexport/raster/composite.h"

namespace kestrow {
namespace {

using namespace legacy;

// The stored depth at which a bevel is as steep as it gets.
constexpr int32_t kFullDepth = 10;

Halo glowOf(const LayerEffect& effect, ParamId color) {
  return {.blur = effect.paramValue(kBlur),
          .strength = {effect.paramPercent(kIntensity), effect.paramPercent(kOpacity)},
          .color = effect.paramColor(color)};
}

Halo shadowOf(const LayerEffect& effect, ParamId color) {
  Halo shadow = glowOf(effect, color);
  // An absent opacity counts as 100 percent in the strength but as 0 here, so the colour's alpha
  // is then 0. The alpha stored with the colour is not used.
  shadow.color.alpha = clampToByte(effect.paramScaled(kOpacity, 0, kOpaque));
  shadow.shift = shadowOffset(effect.paramValue(kAngle), effect.paramValue(kDistance));
  return shadow;
}

Bevel::Style bevelStyle(int32_t stored) {
  switch (stored) {
    // An absent style also reads as 0, so a bevel that has none ends the drawing here.
    case 0: throw Error(ErrorCode::kBadEffect);
    case 1: return Bevel::Style::kOuter;
    case 2: return Bevel::Style::kInner;
    case 3: return Bevel::Style::kEmboss;
    case 4: return Bevel::Style::kPillowEmboss;
    default: return Bevel::Style::kOther;
  }
}

}  // namespace

LayerImage legacyColorFill(const LayerImage& image, const LayerEffect& effect) {
  return drawColorOverlay(image, effect.paramColor(kFillColor), effect.paramPercent(kOpacity));
}

LayerImage legacyInnerGlow(const LayerImage& image, const LayerEffect& effect) {
  const bool fromEdge = effect.paramValue(kCenterOrEdge) == 1;
  return drawInnerGlow(image, glowOf(effect, kInnerGlowColor), fromEdge);
}

LayerImage legacyInnerShadow(const LayerImage& image, const LayerEffect& effect) {
  return drawInnerShadow(image, shadowOf(effect, kInnerShadowColor));
}

LayerImage legacyBevel(const LayerImage& image, const LayerEffect& effect) {
  // A stored depth of 7 becomes 7 * 100 / 10 = 70; one of 25 is first cut to 10 and gives 100.
  Bevel bevel{.style = bevelStyle(effect.paramValue(kStyle)),
              .degrees = effect.paramValue(kAngle),
              .blur = effect.paramValue(kBlur),
              .depth = std::clamp(effect.paramValue(kDepth), 0, kFullDepth) * 100 / kFullDepth,
              .first = {effect.paramColor(kHiliteColor), effect.paramPercent(kHiliteOpacity)},
              .second = {effect.paramColor(kShadowColor), effect.paramPercent(kShadowOpacity)}};
  // Only the colours change places; each opacity stays in its slot. An outer bevel with the
  // direction set is swapped here and again below, and so ends with its colours as stored.
  if (effect.paramValue(kBevelDirection) != 0) std::swap(bevel.first.color, bevel.second.color);
  // Outside the edge the slopes face the other way: as on an emboss's outer side, the colours
  // change places, so that the side facing the light is lit.
  if (bevel.style == Bevel::Style::kOuter) std::swap(bevel.first.color, bevel.second.color);
  return drawBevel(image, bevel);
}

LayerImage legacyOuterGlow(const LayerImage& image, const LayerEffect& effect) {
  return placeUnder(makeOuterGlow(image, glowOf(effect, kOuterGlowColor)), image);
}

LayerImage legacyDropShadow(const LayerImage& image, const LayerEffect& effect) {
  return drawDropShadow(image, shadowOf(effect, kDropShadowColor));
}

}  // namespace kestrow
