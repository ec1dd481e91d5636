// The effects of a layer, as the document describes them.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "flaexport/effects/effect_param.h"
#include "platform/host/four_char_code.h"

namespace kestrow {

enum class EffectSource {
  kNone = 0,
  // An 'lrFX' block.
  kLegacy = 50,
  // An 'lfx2' block.
  kDescriptor = 60,
};

class LayerEffect {
 public:
  LayerEffect(FourCharCode key, EffectSource source, int32_t globalAngle)
      : key_(key), source_(source), globalAngle_(globalAngle) {}

  // Which effect it is: 'DrSh', 'dsdw' and so on.
  FourCharCode key() const { return key_; }
  EffectSource source() const { return source_; }

  // The direction of the light that the whole document shares, in degrees.
  int32_t globalAngle() const { return globalAngle_; }

  void addParam(ParamId id, ParamValue value) { params_.emplace_back(id, std::move(value)); }

  // The first parameter with this id, or null.
  const EffectParam* findParam(ParamId id) const;

  // Null if the parameter is absent or holds something else.
  template <typename Value>
  const Value* paramAs(ParamId id) const {
    const EffectParam* param = findParam(id);
    return param ? std::get_if<Value>(&param->value) : nullptr;
  }

  // These give 0 if the parameter is absent.
  int32_t paramValue(ParamId id) const;
  FourCharCode paramCode(ParamId id) const { return static_cast<FourCharCode>(paramValue(id)); }
  Pixel paramColor(ParamId id) const { return Pixel::fromWord(paramCode(id)); }

  // How far along its range the value lies; 100 if the parameter is absent, 0 if it has no range.
  int32_t paramPercent(ParamId id) const;

  // The same on a scale from `low` to `high`, but 0 if the parameter is absent.
  int32_t paramScaled(ParamId id, int32_t low, int32_t high) const;

 private:
  FourCharCode key_;
  EffectSource source_;
  int32_t globalAngle_;
  std::vector<EffectParam> params_;
};

// The effects that are switched on for one layer. A document may describe them twice, once for
// older hosts, so the first effect decides which source counts.
class EffectList {
 public:
  // An effect from another source than the first one's is dropped.
  void addEffect(LayerEffect effect);

  // Notes that effects of this source are stored in a form that the reader does not understand.
  // Like an effect, they count only for the source that counts.
  void noteUnreadEffects(EffectSource unread);

  bool hasEffects() const { return !effects_.empty(); }
  // Whether the list lacks effects that the document has, which may be switched on.
  bool hasUnreadEffects() const { return hasUnread_; }
  EffectSource source() const { return hasEffects() ? effects_[0].source() : EffectSource::kNone; }

  // The first effect with this key, or null.
  const LayerEffect* findEffect(FourCharCode key) const;

 private:
  std::vector<LayerEffect> effects_;
  bool hasUnread_ = false;
};

}  // namespace kestrow
