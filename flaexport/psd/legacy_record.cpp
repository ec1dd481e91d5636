#include "flaexport/psd/legacy_record.h"

#include <array>
#include <span>

#include "flaexport/errors.h"

namespace kestrow {
namespace {

using namespace legacy;

enum class Form {
  kByte,
  kShort,
  kLong,
  // Four bytes, of which only the last two count. The host writes its numbers as 16.16 fixed point
  // two bytes further on, so the first two are the fraction of the number before and carry no sign.
  kAngle,
  // Four 16-bit components, in the colour model that the field before holds.
  kColor,
};

// What lies between the fields is the version, signatures and padding.
struct Field {
  uint32_t offset;
  Form form;
  ParamId id;
};

template <ParamId kModel, ParamId kColor>
constexpr std::array<Field, 10> kShadowFields = {{
    {4, Form::kShort, kBlur},
    {6, Form::kLong, kIntensity},
    {10, Form::kAngle, kAngle},
    {14, Form::kLong, kDistance},
    {18, Form::kLong, kModel},
    {22, Form::kColor, kColor},
    {34, Form::kLong, kBlendMode},
    {38, Form::kByte, kApply},
    {39, Form::kByte, kUseGlobalAngle},
    {40, Form::kByte, kOpacity},
}};

// An outer glow lacks the last.
template <ParamId kModel, ParamId kColor>
constexpr std::array<Field, 8> kGlowFields = {{
    {4, Form::kShort, kBlur},
    {6, Form::kLong, kIntensity},
    {10, Form::kLong, kModel},
    {14, Form::kColor, kColor},
    {26, Form::kLong, kBlendMode},
    {30, Form::kByte, kApply},
    {31, Form::kByte, kOpacity},
    {32, Form::kByte, kCenterOrEdge},
}};

constexpr Field kBevelFields[] = {
    {4, Form::kShort, kAngle},
    {6, Form::kLong, kDepth},
    {10, Form::kLong, kBlur},
    {20, Form::kLong, kBlendMode},
    {28, Form::kLong, kShadowBlendMode},
    {32, Form::kShort, kHiliteColorModel},
    {34, Form::kColor, kHiliteColor},
    {42, Form::kShort, kShadowColorModel},
    {44, Form::kColor, kShadowColor},
    {52, Form::kByte, kStyle},
    {53, Form::kByte, kHiliteOpacity},
    {54, Form::kByte, kShadowOpacity},
    {55, Form::kByte, kApply},
    {56, Form::kByte, kUseGlobalAngle},
    {57, Form::kByte, kBevelDirection},
};

constexpr Field kFillFields[] = {
    {8, Form::kLong, kBlendMode},   {12, Form::kShort, kFillColorModel},
    {14, Form::kColor, kFillColor}, {22, Form::kByte, kOpacity},
    {23, Form::kByte, kApply},
};

struct Layout {
  FourCharCode key;
  uint32_t size;
  // Version 2 appends the colours in their own model, which are not needed.
  uint32_t laterSize;
  std::span<const Field> fields;
};

constexpr Layout kLayouts[] = {
    {"dsdw"_id, 41, 51, kShadowFields<kDropShadowColorModel, kDropShadowColor>},
    {"isdw"_id, 41, 51, kShadowFields<kInnerShadowColorModel, kInnerShadowColor>},
    {"oglw"_id, 32, 42, std::span(kGlowFields<kOuterGlowColorModel, kOuterGlowColor>).first(7)},
    {"iglw"_id, 33, 43, kGlowFields<kInnerGlowColorModel, kInnerGlowColor>},
    {"bevl"_id, 58, 78, kBevelFields},
    {"sofi"_id, 34, 34, kFillFields},
};

std::span<const Field> fieldsOf(FourCharCode key, uint32_t size) {
  for (const Layout& layout : kLayouts) {
    if (layout.key == key && (layout.size == size || layout.laterSize == size)) {
      return layout.fields;
    }
  }
  return {};
}

int32_t readField(PsdStream& stream, Form form, int32_t previous) {
  switch (form) {
    case Form::kByte: return stream.readU8();
    case Form::kShort: return stream.readI16();
    case Form::kLong: return stream.readI32();
    case Form::kAngle: return static_cast<int16_t>(stream.readI32());
    case Form::kColor: break;
  }
  return static_cast<int32_t>(readEffectColor(stream, previous).word());
}

}  // namespace

EffectColor readEffectColor(PsdStream& stream, int32_t model) {
  std::array<uint16_t, 4> components;
  for (uint16_t& component : components) component = stream.readU16();
  return EffectColor::fromComponents(components, model);
}

LayerEffect readLegacyRecord(PsdStream& stream, int32_t globalAngle) {
  require(stream.readU32() == "8BIM"_id, ErrorCode::kBadFile);
  LayerEffect effect(stream.readU32(), EffectSource::kLegacy, globalAngle);
  const uint32_t size = stream.readU32();
  const PsdStream::Section record(stream, size);
  const uint64_t start = stream.tell();
  int32_t value = 0;
  for (const Field& field : fieldsOf(effect.key(), size)) {
    stream.seek(start + field.offset);
    value = readField(stream, field.form, value);
    effect.addParam(field.id, value);
  }
  return effect;
}

}  // namespace kestrow
