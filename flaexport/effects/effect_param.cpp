/*
 * Builds a parameter from an id and a value, taking its name, kind and range from a fixed table.
 * The table mixes the numbered legacy ids, which have names, with four-character keys, which have
 * none. Values are stored as given, without a check against the range; LayerEffect::paramScaled
 * later uses the range to convert them.
 */
#include "flaexport/effects/effect_param.h"

#include "platform/host/four_char_code.h"

namespace kestrow {
namespace {

using Kind = EffectParam::Kind;

struct KnownParam {
  ParamId id;
  const char* name;
  // A row that stops after the name, such as a colour, is a number without a range, and
  // paramScaled gives 0 for it.
  int32_t minimum = 0;
  int32_t maximum = 0;
  Kind kind = Kind::kNumber;
};

// The ranges put both forms of record on one scale: a legacy opacity of 128 in 0 to 255 and an
// "Opct" of 50 in 0 to 100 both come out of paramPercent as 50. Changing a range therefore changes
// what stored values mean.
constexpr KnownParam kKnownParams[] = {
    {legacy::kBlur, "Blur", 0, 50},
    {legacy::kAngle, "Angle", -179, 180},
    {legacy::kIntensity, "Intensity", 0, 600},
    {legacy::kDistance, "Distance", 0, 30000},
    {legacy::kDropShadowColorModel, "Dropshadow Color Model", 0, 100},
    {legacy::kDropShadowColor, "Dropshadow Color"},
    {legacy::kInnerShadowColorModel, "Innershadow Color Model", 0, 100},
    {legacy::kInnerShadowColor, "Innershadow Color"},
    {legacy::kInnerGlowColorModel, "Inner Glow Color Model", 0, 100},
    {legacy::kInnerGlowColor, "Inner Glow Color"},
    {legacy::kOuterGlowColorModel, "Outer Glow Color Model", 0, 100},
    {legacy::kOuterGlowColor, "Outer Glow Color"},
    {legacy::kFillColorModel, "Color Fill Color Model", 0, 100},
    {legacy::kFillColor, "Color Fill Color"},
    {legacy::kCenterOrEdge, "Center or Edge", 0, 1, Kind::kFlag},
    {legacy::kBevelDirection, "Bevel Direction", 0, 1, Kind::kFlag},
    {legacy::kOpacity, "Opacity", 0, 255},
    {legacy::kHiliteOpacity, "Hilite Opacity", 0, 255},
    {legacy::kShadowOpacity, "Shadow Opacity", 0, 255},
    {legacy::kApply, "Apply", 0, 1, Kind::kFlag},
    {legacy::kUseGlobalAngle, "Use Global Angle", 0, 1, Kind::kFlag},
    {legacy::kStyle, "Style", 1, 4},
    {legacy::kHiliteColor, "Hilite Color"},
    {legacy::kShadowColor, "Shadow Color"},
    {legacy::kHiliteColorModel, "Hilite Color Model", 0, 100},
    {legacy::kShadowColorModel, "Shadow Color Model", 0, 100},
    {legacy::kBlendMode, "Blend Mode"},
    {legacy::kShadowBlendMode, "Shadow Blend Mode"},
    {legacy::kDepth, "Depth", 0, 20},

    {"BlnM"_id, nullptr, 0, 0, Kind::kBlendMode},
    {"Ckmt"_id, nullptr, 0, 100},
    {"Dstn"_id, nullptr, 0, 30000},
    {"Inpr"_id, nullptr, 1, 100},
    {"Lald"_id, nullptr, 0, 90},
    {"Nose"_id, nullptr, 0, 100},
    {"Opct"_id, nullptr, 0, 100},
    {"Scl "_id, nullptr, 0, 1000},
    {"Sftn"_id, nullptr, 0, 16},
    {"ShdN"_id, nullptr, 0, 100},
    {"Sz  "_id, nullptr, 0, 250},
    {"enab"_id, nullptr, 0, 1, Kind::kFlag},
    {"hglO"_id, nullptr, 0, 100},
    {"lagl"_id, nullptr, -180, 180},
    {"sdwO"_id, nullptr, 0, 100},
    {"srgR"_id, nullptr, 1, 1000},
};

}  // namespace

EffectParam::EffectParam(ParamId paramId, ParamValue paramValue)
    : id(paramId), value(std::move(paramValue)) {
  // An id without a row is not an error: it keeps the defaults, with no name or range. The kind
  // follows from the id alone, so a gradient or contour under such an id is still marked as a
  // number.
  for (const KnownParam& known : kKnownParams) {
    if (known.id != id) continue;
    name = known.name;
    kind = known.kind;
    minimum = known.minimum;
    maximum = known.maximum;
    break;
  }
}

}  // namespace kestrow
