// One setting of a layer effect.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "flaexport/effects/contour.h"
#include "flaexport/effects/gradient.h"
#include "flaexport/raster/layer_image.h"

namespace kestrow {

// The four-character key of a descriptor's item, or one of the numbers in `legacy`.
using ParamId = uint32_t;

namespace legacy {

enum : ParamId {
  kBlur = 100,
  kAngle = 200,
  kIntensity = 300,
  kDistance = 400,
  kDropShadowColorModel = 500,
  kDropShadowColor = 600,
  kInnerShadowColorModel = 700,
  kInnerShadowColor = 800,
  kInnerGlowColorModel = 900,
  kInnerGlowColor = 1000,
  kOuterGlowColorModel = 1100,
  kOuterGlowColor = 1200,
  kFillColorModel = 1210,
  kFillColor = 1220,
  kCenterOrEdge = 1300,
  kBevelDirection = 1400,
  kOpacity = 1500,
  kHiliteOpacity = 1600,
  kShadowOpacity = 1700,
  kApply = 1800,
  kUseGlobalAngle = 1900,
  kStyle = 2000,
  kHiliteColor = 2100,
  kShadowColor = 2200,
  kHiliteColorModel = 2300,
  kShadowColorModel = 2400,
  kBlendMode = 2500,
  kShadowBlendMode = 2600,
  kDepth = 2700,
};

}  // namespace legacy

struct EffectPattern {
  std::string name;
  std::string identifier;
  // Never null. Effects that use the same pattern share it.
  std::shared_ptr<const LayerImage> image;
};

// Numbers, flags, four-character codes and colour words are all held as the integer.
using ParamValue = std::variant<int32_t, EffectPoint, Contour, Gradient, EffectPattern>;

struct EffectParam {
  enum class Kind { kFlag = 0, kNumber = 1, kBlendMode = 7 };

  // The name, kind and range follow from the id.
  EffectParam(ParamId paramId, ParamValue paramValue);

  ParamId id;
  // Only legacy parameters have one.
  const char* name = nullptr;
  Kind kind = Kind::kNumber;
  // Both 0 where there is no range. A file can hold a value outside it.
  int32_t minimum = 0;
  int32_t maximum = 0;
  ParamValue value;
};

}  // namespace kestrow
