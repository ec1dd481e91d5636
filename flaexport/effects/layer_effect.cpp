/*
 * Looks up an effect's parameters by id and collects effects in a list. Lookups return the first
 * match, or null. Once the list has effects, one from a different source is dropped without an
 * error.
 */
#include "flaexport/effects/layer_effect.h"

#include <cmath>

namespace kestrow {

const EffectParam* LayerEffect::findParam(ParamId id) const {
  for (const EffectParam& param : params_) {
    if (param.id == id) return &param;
  }
  return nullptr;
}

int32_t LayerEffect::paramValue(ParamId id) const {
  const int32_t* value = paramAs<int32_t>(id);
  return value ? *value : 0;
}

int32_t LayerEffect::paramPercent(ParamId id) const {
  // A missing opacity means fully opaque, whereas paramScaled alone would give 0.
  return findParam(id) ? paramScaled(id, 0, 100) : 100;
}

int32_t LayerEffect::paramScaled(ParamId id, int32_t low, int32_t high) const {
  const EffectParam* param = findParam(id);
  if (!param || low == high || param->minimum == param->maximum) return 0;
  const double value = paramValue(id);
  // Values outside the range are not clamped: 300 in 0 to 255 gives 117 on a scale of 0 to 100.
  const double fraction = (value - param->minimum) / (param->maximum - param->minimum);
  return truncateToInt(low + std::trunc(fraction * (high - low)));
}

void EffectList::addEffect(LayerEffect effect) {
  if (!hasEffects() || effect.source() == source()) effects_.push_back(std::move(effect));
}

void EffectList::noteUnreadEffects(EffectSource unread) {
  if (!hasEffects() || unread == source()) hasUnread_ = true;
}

const LayerEffect* EffectList::findEffect(FourCharCode key) const {
  for (const LayerEffect& effect : effects_) {
    if (effect.key() == key) return &effect;
  }
  return nullptr;
}

}  // namespace kestrow
