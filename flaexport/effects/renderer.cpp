/*
 * Draws effects by walking a fixed table of keys and drawing functions. The list only says which
 * effects there are; the table decides the order, and each step takes the image that the one
 * before it returned. The source of the list's first effect picks the table.
 */
#include "flaexport/effects/renderer.h"

#include <optional>
#include <span>

#include "flaexport/effects/descriptor_effects.h"
#include "flaexport/effects/legacy_effects.h"
#include "flaexport/errors.h"

namespace kestrow {
namespace {

// Within these bounds, no effect can move an edge out of the range of its type.
constexpr Rect kSafeBounds = Rect{}.grownBy(1 << 30);

struct Step {
  FourCharCode key;
  LayerImage (*draw)(const LayerImage& image, const LayerEffect& effect);
};

// From the inside outwards, so that a shadow is cast by the stroke and the glow too.
constexpr Step kLegacyChain[] = {
    {"sofi"_id, legacyColorFill}, {"iglw"_id, legacyInnerGlow}, {"isdw"_id, legacyInnerShadow},
    {"bevl"_id, legacyBevel},     {"oglw"_id, legacyOuterGlow}, {"dsdw"_id, legacyDropShadow},
};
constexpr Step kDescriptorChain[] = {
    {"SoFi"_id, fxSolidFill},       {"PtFi"_id, fxPatternOverlay}, {"FrFX"_id, fxStroke},
    {"GrFl"_id, fxGradientOverlay}, {"ChFX"_id, fxSatin},          {"IrGl"_id, fxInnerGlow},
    {"IrSh"_id, fxInnerShadow},     {"ebbl"_id, fxBevelEmboss},    {"OrGl"_id, fxOuterGlow},
    {"DrSh"_id, fxDropShadow},
};

LayerImage renderChain(const LayerImage& layer, const EffectList& effects,
                       std::span<const Step> chain) {
  // Empty until a step has drawn, so the first one reads the layer itself without a copy, and a
  // chain that matched nothing can be told apart below.
  std::optional<LayerImage> result;
  for (const Step& step : chain) {
    if (const LayerEffect* effect = effects.findEffect(step.key)) {
      result = step.draw(result ? *result : layer, *effect);
    }
  }
  if (!result) throw Error(ErrorCode::kBadEffect);
  // Dereferencing an optional gives an lvalue, so without the move the whole image would be
  // copied.
  return std::move(*result);
}

LayerImage renderLegacyEffects(const LayerImage& layer, const EffectList& effects) {
  return renderChain(layer, effects, kLegacyChain);
}

LayerImage renderDescriptorEffects(const LayerImage& layer, const EffectList& effects) {
  return renderChain(layer, effects, kDescriptorChain);
}

}  // namespace

LayerImage renderLayerEffects(const LayerImage& layer, const EffectList& effects) {
  require(kSafeBounds.contains(layer.bounds()) && fitsBitmap(layer.bounds()), ErrorCode::kTooLarge);
  // An empty list has the source kNone and goes to the descriptor chain, which finds nothing and
  // throws kBadEffect.
  return effects.source() == EffectSource::kLegacy ? renderLegacyEffects(layer, effects)
                                                   : renderDescriptorEffects(layer, effects);
}

}  // namespace kestrow
