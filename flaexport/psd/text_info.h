// What a type layer says, and in which fonts. The export draws the layer's saved pixels instead.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flaexport/effects/effect_color.h"
#include "flaexport/psd/psd_stream.h"
#include "platform/host/four_char_code.h"

namespace kestrow {

struct FontRecord {
  std::string fullName;
  std::string family;
  std::string styleName;
  // The number by which styles refer to it.
  int32_t index = 0;
};

// "Myriad-Bold" is the style Bold of Myriad; "ArialBoldMT" is the family Arial Bold MT.
FontRecord splitFontName(int32_t index, std::string_view name);

struct TextStyle {
  int32_t number = 0;
  int32_t fontIndex = 0;
  int32_t size = 0;
  // Version 5 only.
  std::array<int16_t, 4> spacing{};
  bool bold = false;
  bool italic = false;
  bool underline = false;
  EffectColor color;
};

struct Paragraph {
  enum Justification : int32_t { kLeft = 0, kRight = 1, kCentre = 2 };

  int32_t justification = kLeft;
  int32_t spaceBefore = 0;
  int32_t spaceAfter = 0;
  int32_t startIndent = 0;
  int32_t endIndent = 0;
  int32_t firstLineIndent = 0;
};

struct TextInfo {
  // Both are false for an index that no font has.
  bool fontIsBold(int32_t index) const;
  bool fontIsItalic(int32_t index) const;

  // 5 or 6.
  int32_t version = 0;
  // One byte for each character.
  std::string text;
  // For each character, the number of its style.
  std::vector<int32_t> styleIndexes;
  std::vector<FontRecord> fonts;
  std::vector<TextStyle> styles;
  std::vector<Paragraph> paragraphs;
  EffectColor color;
  int32_t antiAlias = 0;

  // Version 5 only. The orientation and the alignment are the last line's.
  int32_t lineCount = 0;
  int32_t orientation = 0;
  int32_t alignment = 0;
};

// Reads a 'TySh' or 'tySh' block, to which the stream is confined. Nothing if it cannot be parsed.
std::optional<TextInfo> readTextInfo(PsdStream& stream, FourCharCode key);

}  // namespace kestrow
