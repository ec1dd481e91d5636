/*
 * Turns the stored parameters of a layer effect into pixels. Each fx function reads parameters by
 * four-character key, builds what the drawing code needs, such as a Halo, a Bevel or an image of
 * paint, and returns a new image, leaving the given one as it was. Gradients and patterns serve
 * both as overlays and as a stroke's paint. A missing pattern or an unknown stroke position throws
 * kBadEffect, but a missing gradient or an unknown gradient type just adds no gradient.
 */
#include "flaexport/effects/descriptor_effects.h"

#include <utility>

#include "flaexport/effects/angles.h"
#include "flaexport/effects/bevel.h"
#include "flaexport/effects/drawing.h"
#include "flaexport/effects/gradient_fill.h"
#include "flaexport/errors.h"
#include "flaexport/raster/blur.h"
#include "flaexport/raster/composite.h"
#include "flaexport/raster/shading.h"

namespace kestrow {
namespace {

constexpr int32_t kSlightBoost = 11;
constexpr int32_t kFull = 100;

// A nonzero "uglg" selects the global angle; otherwise the effect's own "lagl" counts.
int32_t lightAngle(const LayerEffect& effect) {
  return effect.paramValue("uglg"_id) != 0 ? effect.globalAngle() : effect.paramValue("lagl"_id);
}

// The colour, with the effect's opacity as its alpha.
Pixel colorOf(const LayerEffect& effect) {
  const int32_t opacity = effect.paramScaled("Opct"_id, 0, kOpaque);
  return effect.paramColor("Clr "_id).withAlpha(clampToByte(opacity));
}

// A contour counts only together with a range, and only if it has points.
std::optional<AlphaTable> contourOf(const LayerEffect& effect) {
  const int32_t range = effect.paramValue("Inpr"_id);
  const auto* curve = effect.paramAs<Contour>("TrnS"_id);
  // The second key is tried only when the first gives no contour at all. A first contour without
  // points is still the one chosen, and the effect then goes without.
  if (!curve) curve = effect.paramAs<Contour>("MpgS"_id);
  // The check for points also protects buildContourTable, which reads the first point
  // unconditionally.
  if (range == 0 || !curve || curve->empty()) return std::nullopt;
  return buildContourTable(*curve, range);
}

void applyContour(LayerImage& image, const LayerEffect& effect) {
  if (const auto table = contourOf(effect)) applyAlphaTable(image, *table);
}

// Null if there is none, or none with stops.
const Gradient* gradientOf(const LayerEffect& effect) {
  const auto* gradient = effect.paramAs<Gradient>("Grad"_id);
  return gradient && !gradient->empty() ? gradient : nullptr;
}

void fillGradientByType(LayerImage& image, const LayerEffect& effect) {
  using Layout = GradientRamp::Layout;
  const Gradient* gradient = gradientOf(effect);
  // Without a usable gradient the image stays as it came, and so it does for a type that the
  // switch does not know.
  if (!gradient) return;
  const int32_t degrees = effect.paramValue("Angl"_id);
  switch (effect.paramCode("Type"_id)) {
    case "Lnr "_id: return fillLinearGradient(image, *gradient, degrees, Layout::kPlain);
    case "Rflc"_id: return fillLinearGradient(image, *gradient, degrees, Layout::kCentred);
    case "Rdl "_id: return fillRadialGradient(image, *gradient);
    case "Angl"_id: return fillAngleGradient(image, *gradient, degrees);
    case "Dmnd"_id: return fillDiamondGradient(image, *gradient, degrees);
    default: return;
  }
}

LayerImage gradientImage(const Rect& bounds, const LayerEffect& effect) {
  LayerImage image = LayerImage::blank(bounds);
  fillGradientByType(image, effect);
  return image;
}

LayerImage patternImage(const Rect& bounds, const LayerEffect& effect, Offset phase) {
  const auto* pattern = effect.paramAs<EffectPattern>("Ptrn"_id);
  // A missing pattern is an error, unlike a missing gradient, and the pointer is dereferenced just
  // below.
  require(pattern != nullptr, ErrorCode::kBadEffect);
  LayerImage image = LayerImage::blank(bounds);
  image.tileFrom(*pattern->image, phase);
  return image;
}

// Also the base of both shadows, so a change here reaches the inner glow, the inner shadow and the
// drop shadow. The outer glow builds its own Halo.
Halo glowOf(const LayerEffect& effect) {
  return {.blur = effect.paramValue("blur"_id),
          .strength = {kSlightBoost, effect.paramPercent("Opct"_id)},
          .color = colorOf(effect),
          .contour = contourOf(effect)};
}

Halo shadowOf(const LayerEffect& effect) {
  Halo shadow = glowOf(effect);
  shadow.shift = shadowOffset(lightAngle(effect), effect.paramValue("Dstn"_id));
  return shadow;
}

// The blurred silhouette in the stroke's paint.
LayerImage softStroke(const LayerImage& image, const LayerEffect& effect, int32_t size) {
  // The paint below is made for the blurred image's bounds, not for those of the original. A
  // stroke's pattern always starts at phase zero; only the pattern overlay reads "phaz".
  LayerImage stroke = blurAlpha(image, size, DiskWeights::kCentreWeighted);
  switch (effect.paramCode("PntT"_id)) {
    case "GrFl"_id: return paintOver(stroke, gradientImage(stroke.bounds(), effect));
    case "Ptrn"_id: return paintOver(stroke, patternImage(stroke.bounds(), effect, {}));
    case "SClr"_id: fillColor(stroke, effect.paramColor("Clr "_id)); return stroke;
    default: return stroke;
  }
}

// Inverting makes the blurred alpha strongest where it had faded, so painting it over the image
// marks the inner side of the edge. The stroke is taken by value because both steps change it in
// place.
LayerImage strokeInside(const LayerImage& image, LayerImage stroke) {
  invertAlpha(stroke);
  hardenAlpha(stroke, kFull);
  return paintOver(image, stroke);
}

LayerImage strokeOutside(const LayerImage& image, LayerImage stroke) {
  hardenAlpha(stroke, kFull);
  return placeUnder(stroke, image);
}

Bevel::Style bevelStyle(FourCharCode stored) {
  switch (stored) {
    // Only a code of 0 is refused. Any other unknown code becomes kOther, for which drawBevel
    // places just the first light under the image.
    case 0: throw Error(ErrorCode::kBadEffect);
    case "OtrB"_id: return Bevel::Style::kOuter;
    case "InrB"_id: return Bevel::Style::kInner;
    case "Embs"_id: return Bevel::Style::kEmboss;
    case "PlEb"_id: return Bevel::Style::kPillowEmboss;
    default: return Bevel::Style::kOther;
  }
}

}  // namespace

LayerImage fxSolidFill(const LayerImage& image, const LayerEffect& effect) {
  return drawColorOverlay(image, effect.paramColor("Clr "_id), effect.paramValue("Opct"_id));
}

LayerImage fxPatternOverlay(const LayerImage& image, const LayerEffect& effect) {
  const auto* point = effect.paramAs<EffectPoint>("phaz"_id);
  // Without a stored phase the tiles start at zero.
  const Offset phase = point ? Offset{point->x, point->y} : Offset{};
  return drawOverlay(image, patternImage(image.bounds(), effect, phase),
                     {kSlightBoost, effect.paramValue("Opct"_id)});
}

LayerImage fxStroke(const LayerImage& image, const LayerEffect& effect) {
  const int32_t size = effect.paramValue("Sz  "_id);
  switch (effect.paramCode("Styl"_id)) {
    case "InsF"_id: return strokeInside(image, softStroke(image, effect, size));
    case "OutF"_id:
      // An outward stroke needs room around the image, and this is checked before the work of
      // blurring. The inside stroke does without the check.
      requireRoomForBlur(image, size);
      return strokeOutside(image, softStroke(image, effect, size));
    case "CtrF"_id: {
      // Half the size goes to each side, rounded down: a size of 5 blurs by 2.
      requireRoomForBlur(image, size / 2);
      LayerImage stroke = softStroke(image, effect, size / 2);
      // One blur serves both halves. The inner half works on a clone, since strokeInside inverts
      // its stroke, and the outer half then takes the untouched original and goes under the
      // result.
      const LayerImage innerHalf = strokeInside(image, stroke.clone());
      return strokeOutside(innerHalf, std::move(stroke));
    }
    default: throw Error(ErrorCode::kBadEffect);
  }
}

LayerImage fxGradientOverlay(const LayerImage& image, const LayerEffect& effect) {
  return drawOverlay(image, gradientImage(image.bounds(), effect),
                     {kDoubled, effect.paramValue("Opct"_id)});
}

LayerImage fxSatin(const LayerImage& image, const LayerEffect& effect) {
  LayerImage blurred = blurAlpha(image, effect.paramValue("blur"_id), DiskWeights::kCentreWeighted);
  // The contour maps the alphas as the blur left them, so it has to come before scaleOpacity
  // changes them.
  applyContour(blurred, effect);
  // Full strength here, because the effect's own opacity is already in the alpha of colorOf.
  scaleOpacity(blurred, kSlightBoost, kFull);
  const Offset shift = offsetAlong(lightRadians(lightAngle(effect)), effect.paramValue("Dstn"_id));
  // satinShade works in place and the given image is const, so it gets a copy.
  LayerImage result = image.clone();
  satinShade(result, blurred, colorOf(effect), shift, effect.paramValue("Invr"_id) != 0);
  return result;
}

LayerImage fxInnerGlow(const LayerImage& image, const LayerEffect& effect) {
  // Any code other than "SrcE" gives false, so there is no error for an unknown source.
  return drawInnerGlow(image, glowOf(effect), effect.paramCode("glwS"_id) == "SrcE"_id);
}

LayerImage fxInnerShadow(const LayerImage& image, const LayerEffect& effect) {
  return drawInnerShadow(image, shadowOf(effect));
}

LayerImage fxBevelEmboss(const LayerImage& image, const LayerEffect& effect) {
  Bevel bevel{.style = bevelStyle(effect.paramCode("bvlS"_id)),
              .degrees = lightAngle(effect),
              .blur = effect.paramValue("blur"_id),
              .depth = kFull,
              .first = {effect.paramColor("hglC"_id), effect.paramPercent("hglO"_id)},
              .second = {effect.paramColor("sdwC"_id), effect.paramPercent("sdwO"_id)}};
  const bool up = effect.paramCode("bvlD"_id) == "In  "_id;
  // Swaps for an outer bevel with "In  ", and for every other style without it. So an inner bevel
  // with "In  " keeps "hglC" on the first light, while an outer one gets "sdwC" there. The
  // percentages stay where they are. For an emboss, drawBevel swaps the colours once more, for the
  // outside only.
  if (up == (bevel.style == Bevel::Style::kOuter)) std::swap(bevel.first.color, bevel.second.color);
  return drawBevel(image, bevel);
}

LayerImage fxOuterGlow(const LayerImage& image, const LayerEffect& effect) {
  // With a gradient, "Clr " is not read: the glow is made with a default pixel and coloured
  // afterwards.
  const Gradient* gradient = gradientOf(effect);
  LayerImage glow = makeOuterGlow(image, {.blur = effect.paramValue("blur"_id),
                                          .strength = {kDoubled, effect.paramPercent("Opct"_id)},
                                          .color = gradient ? Pixel{} : colorOf(effect)});
  // Has to follow makeOuterGlow, whose finished alpha it works from, and come before the glow is
  // joined with the image, whose own pixels must keep their colours.
  if (gradient) colorByAlphaGradient(glow, *gradient);
  return placeUnder(glow, image);
}

LayerImage fxDropShadow(const LayerImage& image, const LayerEffect& effect) {
  return drawDropShadow(image, shadowOf(effect));
}

}  // namespace kestrow
