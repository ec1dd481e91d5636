/*
 * Reads a type block of binary records in stored order and gathers it into a TextInfo. Fonts come
 * before styles because each style asks the fonts collected so far whether it is bold or italic.
 * The lines then append to one shared text, and the alignment that remains after them makes the
 * single paragraph.
 */
#include "flaexport/psd/legacy_record.h"
#include "flaexport/psd/text_readers.h"

namespace kestrow {
namespace {

// The block's version, its transform and the version of its fonts.
constexpr uint32_t kBytesBeforeFonts = 2 + 48 + 2;
// The kind, scale and placement of the text, and the selection in it.
constexpr uint32_t kBytesBeforeLines = 26;
constexpr uint64_t kDesignAxisBytes = 4;

FontRecord readFontRecord(PsdStream& stream) {
  FontRecord font;
  font.index = stream.readI16();
  stream.readU32();  // The kind of font.
  // Each name has its own length byte, so it is at most 255 long.
  for (std::string* name : {&font.fullName, &font.family, &font.styleName}) {
    *name = stream.readText(stream.readU8());
  }
  stream.readI16();  // The script.
  const uint32_t axes = stream.readU32();
  // Two axes skip 8 bytes, while a count of 0 or 1 skips nothing. The 64-bit constant keeps the
  // product from wrapping at a huge count.
  if (axes > 1) stream.skip(kDesignAxisBytes * axes);
  return font;
}

TextStyle readStyleV5(PsdStream& stream, const TextInfo& info) {
  constexpr uint32_t kBytesAfterSize = 4;
  constexpr uint32_t kBytesAfterSpacing = 8;
  TextStyle style;
  style.number = stream.readI16();
  style.fontIndex = stream.readI16();
  style.size = stream.readI16();
  stream.skip(kBytesAfterSize);
  for (int16_t& value : style.spacing) value = stream.readI16();
  stream.skip(kBytesAfterSpacing);
  style.bold = info.fontIsBold(style.fontIndex);
  style.italic = info.fontIsItalic(style.fontIndex);
  return style;
}

void readLine(PsdStream& stream, TextInfo& info) {
  const uint32_t length = stream.readU32();
  // Every line overwrites these two, so the last line's values stand for the whole text.
  info.orientation = stream.readI16();
  info.alignment = stream.readI16();
  for (uint32_t i = 0; i < length; ++i) {
    // Text and style indexes grow together, so entry i of one belongs to entry i of the other.
    info.text += static_cast<char>(stream.readU16());
    info.styleIndexes.push_back(stream.readI16());
  }
}

int32_t justificationOf(int32_t alignment) {
  switch (alignment) {
    case 1: return Paragraph::kCentre;
    case -1: return Paragraph::kRight;
    default: return Paragraph::kLeft;
  }
}

}  // namespace

TextInfo readTextV5(PsdStream& stream) {
  TextInfo info;
  info.version = 5;
  stream.skip(kBytesBeforeFonts);
  // A count of zero or less reads no fonts.
  for (int32_t left = stream.readI16(); left > 0; --left) {
    info.fonts.push_back(readFontRecord(stream));
  }
  for (int32_t left = stream.readI16(); left > 0; --left) {
    info.styles.push_back(readStyleV5(stream, info));
  }
  stream.skip(kBytesBeforeLines);
  info.lineCount = stream.readI16();
  for (int32_t line = 0; line < info.lineCount; ++line) readLine(stream, info);
  info.paragraphs.push_back({.justification = justificationOf(info.alignment)});
  const int32_t colorModel = stream.readI16();
  info.color = readEffectColor(stream, colorModel);
  info.antiAlias = stream.readU8();
  return info;
}

}  // namespace kestrow
