/*
 * Turns the descriptor of an 'lfx2' block into LayerEffect objects, straight from the stream and
 * without looking back. The caller reads the block header once, then calls readEffect as many
 * times as the header returned, since each call starts where the last one stopped. An effect is a
 * key and an object whose items become parameters; a nested object goes through readObject to the
 * reader for its class. Shapes are checked by reading what must come next and comparing it, so a
 * mismatch throws with the stream left in the middle of an object.
 */
#include "flaexport/psd/descriptor_reader.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "flaexport/errors.h"

namespace kestrow {
namespace {

constexpr std::string_view kMasterSwitch = "masterFXSwitch";

// The block's scale and its master switch.
constexpr uint32_t kItemsBeforeEffects = 2;

// A stop's stored location runs up to this.
constexpr int32_t kStoredGradientEnd = 4096;

// Item keys and enumeration values share this table, as readId and readEnumeration both look texts
// up here. An item key or a value stored as a text that is not listed ends the effect with
// kUnrecognised.
constexpr std::pair<std::string_view, FourCharCode> kTextIds[] = {
    {"useTexture", "utex"_id},    {"useShape", "usha"_id}, {"antialiasGloss", "aagl"_id},
    {"layerConceals", "lCnS"_id}, {"phase", "phaz"_id},    {"textureDepth", "txdp"_id},
    {"strokeEmboss", "stem"_id},
};
constexpr std::string_view kPatternOverlay = "patternFill";

// Consulted for values that are stored as a code; a value stored as text has to be in kTextIds
// instead, whatever its type. The search is linear, so the order of the entries is free.
constexpr FourCharCode kEnumerationTypes[] = {
    "BESl"_id, "BESs"_id, "BETE"_id, "BlnM"_id, "Clry"_id, "FStl"_id,
    "FrFl"_id, "GrdF"_id, "GrdT"_id, "IGSr"_id, "bvlT"_id,
};

void expect(bool condition) { require(condition, ErrorCode::kUnrecognised); }

FourCharCode codeOfText(std::string_view text) {
  for (const auto& known : kTextIds) {
    if (known.first == text) return known.second;
  }
  return 0;
}

bool isNumberType(FourCharCode type) {
  return type == "long"_id || type == "doub"_id || type == "UntF"_id || type == "bool"_id;
}

}  // namespace

// The first two items must be the scale and the switch, in this order. With 5 items the result is
// 3 if the switch is on and 0 if it is off. A descriptor with nothing beyond the two is refused.
uint32_t DescriptorReader::readBlockHeader() {
  expect(stream_.readU32() == 0);  // The version of the effects.
  stream_.readU32();               // The version of the descriptor.
  const ObjectHeader header = readObjectHeader();
  expect(header.classCode == "null"_id && header.itemCount > kItemsBeforeEffects);
  expectItem("Scl "_id, "UntF"_id);
  expectCode("#Prc"_id);
  stream_.readF64();
  expect(stream_.readU32() == kMasterSwitch.size());
  expect(stream_.readText(kMasterSwitch.size()) == kMasterSwitch);
  expectCode("bool"_id);
  return stream_.readU8() != 0 ? header.itemCount - kItemsBeforeEffects : 0;
}

LayerEffect DescriptorReader::readEffect(int32_t globalAngle) {
  const uint32_t length = stream_.readU32();
  // A length of 0 means that a four-byte code follows. The one effect accepted by text is the
  // pattern overlay, which is given the code 'PtFi' so that it too is identified by a code.
  if (length != 0) expect(stream_.readText(length) == kPatternOverlay);
  const FourCharCode key = length == 0 ? stream_.readU32() : "PtFi"_id;
  expect(key != 0);
  LayerEffect effect(key, EffectSource::kDescriptor, globalAngle);
  // Each round has to use up exactly one item, or the next key would be read from the middle of a
  // value. An item that throws discards the effect with the parameters gathered so far.
  for (uint32_t left = readElementHeader().itemCount; left > 0; --left) {
    EffectParam param = readDescriptorItem();
    effect.addParam(param.id, std::move(param.value));
  }
  return effect;
}

EffectParam DescriptorReader::readDescriptorItem() {
  const FourCharCode key = readKnownId();
  const FourCharCode type = stream_.readU32();
  if (type == "Objc"_id) return {key, readObject()};
  if (type == "enum"_id) return {key, static_cast<int32_t>(readEnumeration())};
  // readNumber would reject an unknown type too, but with kUnrecognised, which
  // readDescriptorEffects catches. kBadItemType passes through it to the caller.
  require(isNumberType(type), ErrorCode::kBadItemType);
  return {key, readNumber(type)};
}

FourCharCode DescriptorReader::readId() {
  const uint32_t length = stream_.readU32();
  return length == 0 ? stream_.readU32() : codeOfText(stream_.readText(length));
}

// An unknown text and a stored code of 0 both come out of readId as 0, and both are refused here.
FourCharCode DescriptorReader::readKnownId() {
  const FourCharCode id = readId();
  expect(id != 0);
  return id;
}

void DescriptorReader::expectCode(FourCharCode code) { expect(stream_.readU32() == code); }

void DescriptorReader::expectItem(FourCharCode key, FourCharCode type) {
  expect(readId() == key);
  expectCode(type);
}

// An unknown class text gives a class code of 0 and does not throw here; callers that depend on
// the class compare it themselves.
DescriptorReader::ObjectHeader DescriptorReader::readObjectHeader() {
  stream_.skipUnicodeBlock();
  const FourCharCode classCode = readId();
  return {classCode, stream_.readU32()};
}

uint32_t DescriptorReader::readListHeader(FourCharCode key) {
  expectItem(key, "VlLs"_id);
  return stream_.readU32();
}

DescriptorReader::ObjectHeader DescriptorReader::readElementHeader() {
  expectCode("Objc"_id);
  return readObjectHeader();
}

int32_t DescriptorReader::readNumber(FourCharCode type) {
  switch (type) {
    case "long"_id: return stream_.readI32();
    case "bool"_id: return stream_.readU8();
    case "UntF"_id: stream_.readU32(); [[fallthrough]];  // The unit makes no difference.
    case "doub"_id: return truncateToInt(stream_.readF64());
    default: throw Error(ErrorCode::kUnrecognised);
  }
}

int32_t DescriptorReader::readNumberItem(FourCharCode key) {
  expect(readId() == key);
  return readNumber(stream_.readU32());
}

std::string DescriptorReader::readTextItem(FourCharCode key) {
  expectItem(key, "TEXT"_id);
  return stream_.readUnicodeString(0);
}

FourCharCode DescriptorReader::readEnumeration() {
  const FourCharCode type = readId();
  const uint32_t length = stream_.readU32();
  if (length == 0) {
    expect(std::count(std::begin(kEnumerationTypes), std::end(kEnumerationTypes), type) != 0);
    return stream_.readU32();
  }
  const FourCharCode value = codeOfText(stream_.readText(length));
  expect(value != 0);
  return value;
}

// A colour is returned as its packed word, so it becomes an integer parameter as numbers and
// enumerations do. The other classes keep types of their own.
ParamValue DescriptorReader::readObject() {
  const ObjectHeader header = readObjectHeader();
  switch (header.classCode) {
    case "RGBC"_id: return static_cast<int32_t>(readColor(header.itemCount).word());
    case "Pnt "_id: return readPoint(header.itemCount);
    case "ShpC"_id: return readContour(header.itemCount);
    case "Ptrn"_id: return readPattern(header.itemCount);
    case "Grdn"_id: return readGradient(header.itemCount);
    default: throw Error(ErrorCode::kUnrecognised);
  }
}

Pixel DescriptorReader::readColor(uint32_t itemCount) {
  expect(itemCount == 3);
  Pixel color;
  for (uint32_t i = 0; i < itemCount; ++i) {
    const FourCharCode key = readKnownId();
    stream_.readU32();  // The type.
    // Components are placed by key, not by position. A key other than the first two counts as
    // blue.
    uint8_t& component = key == "Rd  "_id ? color.red : key == "Grn "_id ? color.green : color.blue;
    component = static_cast<uint8_t>(truncateToInt(stream_.readF64()));
  }
  return color;
}

EffectPoint DescriptorReader::readPoint(uint32_t itemCount) {
  expect(itemCount == 2 || itemCount == 3);
  EffectPoint point;
  point.x = readNumberItem("Hrzn"_id);
  point.y = readNumberItem("Vrtc"_id);
  // The third item is optional: a stored 0 makes the point a corner, and without the item the
  // point keeps its default.
  if (itemCount == 3) point.corner = readNumberItem("Cnty"_id) == 0;
  return point;
}

Contour DescriptorReader::readContour(uint32_t itemCount) {
  expect(itemCount == 2);
  readTextItem("Nm  "_id);
  Contour curve;
  for (uint32_t left = readListHeader("Crv "_id); left > 0; --left) {
    const ObjectHeader header = readElementHeader();
    expect(header.classCode == "CrPt"_id);
    curve.push_back(readPoint(header.itemCount));
  }
  return curve;
}

// An effect refers to its pattern by name and identifier and does not hold the pixels. An
// identifier that the finder does not know counts as unrecognised, so no pattern is returned with
// a null image.
EffectPattern DescriptorReader::readPattern(uint32_t itemCount) {
  expect(itemCount == 2);
  EffectPattern pattern;
  pattern.name = readTextItem("Nm  "_id);
  pattern.identifier = readTextItem("Idnt"_id);
  pattern.image = findPattern_(pattern.identifier);
  expect(pattern.image != nullptr);
  return pattern;
}

// The first three items are read to get past them, and their values are dropped. Colours and
// opacities are two separate lists, each with its own locations, until mergeStops joins them.
Gradient DescriptorReader::readGradient(uint32_t itemCount) {
  expect(itemCount == 5);
  readTextItem("Nm  "_id);
  expectItem("GrdF"_id, "enum"_id);
  readEnumeration();
  readNumberItem("Intr"_id);
  Gradient colors;
  for (uint32_t left = readListHeader("Clrs"_id); left > 0; --left) {
    colors.push_back(readColorStop());
  }
  Gradient opacities;
  for (uint32_t left = readListHeader("Trns"_id); left > 0; --left) {
    opacities.push_back(readOpacityStop());
  }
  return mergeStops(std::move(colors), std::move(opacities));
}

GradientStop DescriptorReader::readColorStop() {
  expect(readElementHeader().itemCount == 4);
  expectItem("Clr "_id, "Objc"_id);
  const ObjectHeader header = readObjectHeader();
  expect(header.classCode == "RGBC"_id);
  const Pixel color = readColor(header.itemCount);
  expectItem("Type"_id, "enum"_id);
  readEnumeration();
  // Parts within braces are evaluated from left to right. readStopLocation takes the last two of
  // the stop's four items, so it has to run after the colour and the type have been read.
  return {color, readStopLocation(), GradientStop::Type::kColor};
}

GradientStop DescriptorReader::readOpacityStop() {
  expect(readElementHeader().itemCount == 3);
  expectItem("Opct"_id, "UntF"_id);
  expectCode("#Prc"_id);
  // The percentage loses its fraction before it is scaled, so 49.9 counts as 49.
  const uint8_t opacity = truncateToByte(truncateToInt(stream_.readF64()) * 0.01 * kOpaque);
  return {Pixel{.alpha = opacity}, readStopLocation(), GradientStop::Type::kOpacity};
}

// The location as the nearest percentage. The midpoint that follows it is not used.
int32_t DescriptorReader::readStopLocation() {
  // Clamping first keeps a location outside the scale from ending up beyond either end. Half the
  // divisor is added below to round to the nearest: on a scale of 100, a stored 2700 gives (270000
  // + 2048) / 4096 = 66.
  const int32_t stored = std::clamp(readNumberItem("Lctn"_id), 0, kStoredGradientEnd);
  readNumberItem("Mdpn"_id);
  return (stored * kGradientEnd + kStoredGradientEnd / 2) / kStoredGradientEnd;
}

}  // namespace kestrow
