// Layer effects as an 'lfx2' block holds them. A value is its type and its stored bytes.
#pragma once

#include <bit>
#include <utility>
#include <vector>

#include "flaexport/raster/pixel.h"
#include "samples/builder/bytes.h"

namespace builder {

using Items = std::vector<std::pair<std::string, std::string>>;

// A four-character code, or a longer name.
inline std::string identifier(const std::string& id) {
  // Padding spaces count: "Nm  " has four characters and follows a zero word, while
  // "masterFXSwitch" has fourteen and takes the sized form. Trimming a padded key would change its
  // encoding as well as its name.
  return id.size() == 4 ? u32(0) + id : sized(id);
}

inline std::string f64(double value) {
  const auto bits = std::bit_cast<int64_t>(value);
  // High word first. 100.0 has the bits 0x4059000000000000, so it is stored as 0x40590000 and then
  // 0.
  return u32(bits >> 32) + u32(bits);
}

inline std::string descriptor(const std::string& kind, const Items& items) {
  // The descriptor opens with a name that is only a terminator, then gives its kind and the number
  // of items. Nothing marks the end, so a reader relies on that count.
  std::string bytes = unicode(zeros(1)) + identifier(kind) + u32(std::ssize(items));
  // The values already start with their own type tags, so only the key is added here. Items keep
  // the order given, and a repeated key is written twice.
  for (const auto& [key, value] : items) bytes += identifier(key) + value;
  return bytes;
}

inline std::string object(const std::string& kind, const Items& items) {
  // The tag lets a descriptor be a value inside another one. effectsBlock() calls descriptor()
  // directly because the outermost one has no tag.
  return "Objc" + descriptor(kind, items);
}
inline std::string boolean(bool value) { return "bool" + u8(value); }
inline std::string integer(int32_t value) { return "long" + u32(value); }
inline std::string real(double value) { return "doub" + f64(value); }
inline std::string percent(double value) { return "UntF#Prc" + f64(value); }
inline std::string pixels(double value) { return "UntF#Pxl" + f64(value); }
inline std::string degrees(double value) { return "UntF#Ang" + f64(value); }
inline std::string text(const std::string& value) { return "TEXT" + unicode(value + '\0'); }

inline std::string enumerated(const std::string& type, const std::string& value) {
  return "enum" + identifier(type) + identifier(value);
}

inline std::string list(const std::vector<std::string>& values) {
  // Each element must be a complete tagged value, such as object() returns, since the list adds
  // only its own tag and the count.
  return "VlLs" + u32(std::ssize(values)) + joined(values);
}

inline std::string color(kestrow::Pixel value) {
  // Components stay on the 0 to 255 scale, as doubles. Alpha is not stored, so a caller gives
  // opacity separately, as opacityStop() does for gradients.
  return object(
      "RGBC", {{"Rd  ", real(value.red)}, {"Grn ", real(value.green)}, {"Bl  ", real(value.blue)}});
}

inline std::string point(kestrow::Offset at, const std::string& kind = "Pnt ") {
  return object(kind, {{"Hrzn", real(at.x)}, {"Vrtc", real(at.y)}});
}

inline std::string contour(const std::vector<kestrow::Offset>& curve) {
  std::vector<std::string> points;
  for (const kestrow::Offset at : curve) points.push_back(point(at, "CrPt"));
  return object("ShpC", {{"Nm  ", text("Custom")}, {"Crv ", list(points)}});
}

inline std::string patternNamed(const std::string& id) {
  return object("Ptrn", {{"Nm  ", text("Custom")}, {"Idnt", text(id)}});
}

// A stop's location runs from 0 to 4096.
inline std::string colorStop(kestrow::Pixel value, int32_t location) {
  return object("Clrt", {{"Clr ", color(value)},
                         {"Type", enumerated("Clry", "UsrS")},
                         {"Lctn", integer(location)},
                         {"Mdpn", integer(50)}});
}

inline std::string opacityStop(double opacity, int32_t location) {
  return object("TrnS",
                {{"Opct", percent(opacity)}, {"Lctn", integer(location)}, {"Mdpn", integer(50)}});
}

inline std::string gradient(const std::vector<std::string>& colorStops,
                            const std::vector<std::string>& opacityStops) {
  return object("Grdn", {{"Nm  ", text("Custom")},
                         {"GrdF", enumerated("GrdF", "CstS")},
                         {"Intr", real(4096)},
                         {"Clrs", list(colorStops)},
                         {"Trns", list(opacityStops)}});
}

// The effects, each switched on, by their keys.
inline std::string effectsBlock(std::vector<std::pair<std::string, Items>> effects) {
  constexpr int kDescriptorVersion = 16;
  Items items = {{"Scl ", percent(100)}, {"masterFXSwitch", boolean(true)}};
  for (auto& [key, parameters] : effects) {
    // The effects were taken by value, so adding the switch leaves the caller's items alone. It
    // must go in before object() counts and stores them.
    parameters.emplace(parameters.begin(), "enab", boolean(true));
    items.emplace_back(key, object(key, parameters));
  }
  return u32(0) + u32(kDescriptorVersion) + descriptor("null", items);
}

}  // namespace builder
