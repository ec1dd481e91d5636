/*
 * Builds type blocks in two layouts, a textual one under the key TySh and a binary one under tySh,
 * and checks the text, fonts, styles and paragraphs read from them. Each block travels the whole
 * way: it is wrapped in a layer of a one-pixel document, turned into bytes and read back through
 * PsdFile. Damaged blocks take the same path and may lose the text but not the layer.
 */
#include "flaexport/psd/text_info.h"

#include <gmock/gmock.h>

#include "flaexport/psd/psd_file.h"
#include "samples/builder/document.h"
#include "samples/builder/legacy_effects.h"

namespace kestrow {
namespace {

using namespace builder;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

// Whatever the type block holds, the block after it must be read.
PsdLayer layerWith(const std::string& key, const std::string& data) {
  const Layer built = paintedLayer("a", {0, 0, 1, 1}, solid(rgb(0)))
                          .withBlock(key, data)
                          .withBlock("lyid", u32(42));
  PsdLayer layer =
      PsdFile(PsdStream::fromBytes(Document{1, 1, {built}}.bytes())).preread().layers.front();
  EXPECT_EQ(layer.id, 42);
  // A layer whose block gave no text must not keep the text kind, or code that trusts the kind
  // would open an empty optional.
  EXPECT_EQ(layer.kind == LayerKind::kText, layer.text.has_value());
  return layer;
}

std::string engineString(std::u16string_view text) {
  std::string bytes = "(\xFE\xFF";
  for (const char16_t character : text) {
    for (const char byte : u16(character)) {
      // Escaping works on bytes, not characters, so either half of a UTF-16 unit may need it: "("
      // becomes 00 5C 28.
      if (byte == '(' || byte == ')' || byte == '\\') bytes += '\\';
      bytes += byte;
    }
  }
  return bytes + ")";
}

// Several values here are traps. The second paragraph sheet is empty and has to fall back on the
// sheet that TheNormalParagraphSheet selects (justification 1), not on the 9 in DefaultRunData.
// The last /Name lies outside FontSet and must not turn up as a font.
std::string engineData(std::u16string_view text, const std::string& paragraphLengths,
                       std::u16string_view secondFont = u"Myriad-BoldItalic") {
  return zeros(9) + "<< /Editor << /Text " + engineString(text) + R"( >>
    /ParagraphRun << /DefaultRunData << /ParagraphSheet << /Justification 9 >> >>
      /RunArray [
        << /ParagraphSheet << /Justification 2 /FirstLineIndent -5.5 /StartIndent 3.0
                              /EndIndent 4.0 /SpaceBefore 1.0 /SpaceAfter 2.0 >> >>
        << /ParagraphSheet << >> >> ]
      /RunLengthArray [ )" +
         paragraphLengths + R"( ] >>
    /StyleRun << /RunArray [
        << /StyleSheetData << /Font 0 /FontSize 12.5 /FauxBold true /FauxItalic false
                              /Underline true /FillColor << /Type 1 /Values [ 1.0 .5 0.0 .2 ] >> >> >>
        << /StyleSheetData << /Font 1 /FontSize 30.0 /FauxBold false >> >> ]
      /RunLengthArray [ 2 5 ] >>
    /AntiAlias 3 /TheNormalParagraphSheet 0 /ParagraphSheetSet [ << /Justification 1 >> ]
    /StyleSheetSet [ ] /FontSet [ << /Name )" +
         engineString(u"TimesNewRomanPSMT") + " >> << /Name " + engineString(secondFont) +
         " >> ] /Name " + engineString(u"Other") + " >>";
}

// Seven units, matching the paragraph lengths 4 + 3 and the style lengths 2 + 5.
constexpr auto kText = u"(\u00C4)\r\u2029\\\r";

// Counts precede the fonts, styles and lines, so one misread size shifts all that follows. The two
// fonts differ in length on purpose: the first has 8 bytes after its 2, the second none after its
// 1.
std::string oldTypeBlock() {
  const auto font = [](int mark, const std::string& style, const std::string& axes) {
    return u16(mark) + u32(0) + counted("Serif " + style) + counted("Serif") + counted(style) +
           u16(0) + axes;
  };
  const auto style = [](int number, int fontMark, int size) {
    return u16(number) + u16(fontMark) + u16(size) + zeros(4) + u16(1) + u16(2) + u16(3) + u16(-4) +
           zeros(8);
  };
  const auto line = [](int alignment, const std::string& text, int styleNumber) {
    std::string bytes = u32(std::ssize(text)) + u16(1) + u16(alignment);
    // Every character carries its own style number, unlike the run lengths of the textual layout.
    for (const char character : text) bytes += u16(character) + u16(styleNumber);
    return bytes;
  };
  return u16(1) + zeros(48) + u16(6) + u16(2) + font(7, "bold", u32(2) + zeros(8)) +
         font(9, "Oblique", u32(1)) + u16(3) + style(4, 9, 18) + style(5, 7, 24) + style(6, 8, 10) +
         zeros(26) + u16(2) + line(1, "Hi\r", 4) + line(-1, "yo", 5) + storedColor(rgb(0x102030)) +
         u8(1);
}

TEST(TextInfo, ReadsTheTextEnginesData) {
  const std::optional<TextInfo> info = layerWith("TySh", engineData(kText, "4 3")).text;
  ASSERT_TRUE(info);
  EXPECT_EQ(info->version, 6);
  EXPECT_EQ(info->text, "(\xC4)\r?\\");
  EXPECT_EQ(info->antiAlias, 3);
  // The closing return is dropped from the text, so the runs of 2 and 5 cover 2 and 4 characters.
  EXPECT_THAT(info->styleIndexes, ElementsAre(0, 0, 1, 1, 1, 1));
  EXPECT_THAT(info->fonts,
              ElementsAre(FieldsAre("Times New Roman PSMT", "Times New Roman PSMT", "", 0),
                          FieldsAre("Myriad-BoldItalic", "Myriad", "BoldItalic", 1)));
  EXPECT_THAT(info->paragraphs,
              ElementsAre(FieldsAre(2, 1, 2, 3, 4, -5), FieldsAre(1, 0, 0, 0, 0, 0)));
  // Sizes lose their fraction, 12.5 becoming 12. The second style is bold and italic through its
  // font's name, although its FauxBold is false.
  ASSERT_THAT(info->styles, ElementsAre(FieldsAre(0, 0, 12, _, true, false, true, _),
                                        FieldsAre(1, 1, 30, _, true, true, false, _)));
  // The four values start with alpha: 1.0 gives 255, then .5 * 255 = 127 after truncation, 0, and
  // .2 * 255 = 51.
  EXPECT_THAT(info->styles[0].color.rgba8(), ElementsAre(127, 0, 51, 255));
}

TEST(TextInfo, ReadsTheOlderRecords) {
  const std::optional<TextInfo> info = layerWith("tySh", oldTypeBlock()).text;
  ASSERT_TRUE(info);
  EXPECT_EQ(info->version, 5);
  EXPECT_EQ(info->text, "Hi\ryo");
  EXPECT_THAT(info->styleIndexes, ElementsAre(4, 4, 4, 5, 5));
  EXPECT_THAT(info->fonts, ElementsAre(FieldsAre("Serif bold", "Serif", "bold", 7),
                                       FieldsAre("Serif Oblique", "Serif", "Oblique", 9)));
  // Styles find their font by its mark, not its position: 9 is the oblique one, 7 the bold one. No
  // font has mark 8, so style 6 is kept but is neither bold nor italic.
  EXPECT_THAT(info->styles,
              ElementsAre(FieldsAre(4, 9, 18, ElementsAre(1, 2, 3, -4), false, true, false, _),
                          FieldsAre(5, 7, 24, _, true, false, false, _),
                          FieldsAre(6, 8, 10, _, false, false, false, _)));
  EXPECT_THAT(info->paragraphs, ElementsAre(FieldsAre(Paragraph::kRight, 0, 0, 0, 0, 0)));
  EXPECT_EQ(info->color.word(), 0xFF102030);
  EXPECT_EQ(info->antiAlias, 1);
}

TEST(TextInfo, ABlockThatIsEmptyOrCannotBeParsedCostsOnlyTheText) {
  // A lone return leaves no text once the closing return is dropped. The last text needs its
  // explicit length, as a view made from the literal alone would end at the zero.
  for (const std::string& data :
       {engineData(u"\r", "1"), engineData(kText, "4 3", u"\u660E\u671D"), engineData(kText, ""),
        engineData(kText, "2000000000"), engineData(std::u16string_view(u"a\0b", 3), "4")}) {
    EXPECT_FALSE(layerWith("TySh", data).text);
  }
  // Cut short anywhere, a block is never read beyond its end.
  for (const auto& [key, data] :
       {std::pair{"TySh", engineData(kText, "4 3")}, {"tySh", oldTypeBlock()}}) {
    // The result is ignored here, but the checks inside layerWith still run for every length.
    for (size_t size = 0; size < data.size(); ++size) layerWith(key, data.substr(0, size));
    EXPECT_FALSE(layerWith(key, data.substr(0, data.size() / 2)).text);
  }
}

}  // namespace
}  // namespace kestrow
