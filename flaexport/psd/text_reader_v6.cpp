/*
 * Builds a TextInfo by looking up keys in the rest of the stream, taken as one run of characters.
 * The run lengths that follow the text give its character count, and a count of 0 or 1 ends the
 * reading with just the version and anti-aliasing set. Fonts must be read before styles, which
 * consult them for bold and italic, and the text before the style indexes, which are spread over
 * its length.
 */
#include <algorithm>
#include <numeric>

#include "flaexport/psd/engine_data.h"
#include "flaexport/psd/text_readers.h"

namespace kestrow {
namespace {

constexpr std::string_view kRunLengths = "/RunLengthArray";

// How many characters each of the next runs covers.
std::vector<uint64_t> runLengths(const EngineData& data) {
  std::vector<uint64_t> lengths;
  for (const double length : data.after(kRunLengths).parseNumberArray()) {
    // A negative length counts as 0. Converted straight to unsigned, -3 would become an enormous
    // count.
    lengths.push_back(std::max(truncateToInt(length), 0));
  }
  return lengths;
}

// The sheets of a paragraph run or a style run, one for each of its lengths.
std::vector<EngineData> sheetsOf(const EngineData& run, std::string_view key) {
  // The search ends at the run lengths, so that sheets belonging to a later run are not picked up.
  return run.after("/RunArray").before(kRunLengths).eachAfter(key);
}

void readFonts(const EngineData& data, TextInfo& info) {
  for (const EngineData& name : data.after("/FontSet").before("]").eachAfter("/Name (")) {
    const auto index = static_cast<int32_t>(info.fonts.size());
    info.fonts.push_back(splitFontName(index, name.readPdfName(kLongestFontName)));
  }
}

void readParagraphs(const EngineData& data, TextInfo& info) {
  constexpr std::string_view kJustification = "/Justification ";
  const auto normalSheet = data.find("/TheNormalParagraphSheet");
  // The normal sheet's justification serves paragraphs that state none. Cutting at the style
  // sheets keeps a value from beyond them out of the lookup.
  const int32_t normal =
      normalSheet ? normalSheet->before("/StyleSheetSet").integer(kJustification, 0) : 0;
  for (const EngineData& sheet : sheetsOf(data.after("/ParagraphRun"), "/ParagraphSheet")) {
    info.paragraphs.push_back({.justification = sheet.integer(kJustification, normal),
                               .spaceBefore = sheet.integer("/SpaceBefore ", 0),
                               .spaceAfter = sheet.integer("/SpaceAfter ", 0),
                               .startIndent = sheet.integer("/StartIndent ", 0),
                               .endIndent = sheet.integer("/EndIndent ", 0),
                               .firstLineIndent = sheet.integer("/FirstLineIndent ", 0)});
  }
}

// Black unless the sheet has an alpha, a red, a green and a blue.
EffectColor fillColorOf(const EngineData& sheet) {
  const auto fill = sheet.find("/FillColor");
  if (!fill) return {};
  const std::vector<double> values = fill->after("/Type").parseNumberArray();
  if (values.size() != 4) return {};
  // The alpha is stored first but passed last.
  return EffectColor::fromFloats(values[1], values[2], values[3], values[0]);
}

void readStyles(const EngineData& run, TextInfo& info) {
  for (const EngineData& sheet : sheetsOf(run, "/StyleSheetData")) {
    TextStyle style;
    // Numbers follow the order of the sheets, which is also how readStyleIndexes counts its runs.
    style.number = static_cast<int32_t>(info.styles.size());
    style.fontIndex = sheet.integer("/Font ", 0);
    style.size = sheet.integer("/FontSize ", 0);
    style.bold = sheet.flag("/FauxBold ") || info.fontIsBold(style.fontIndex);
    style.italic = sheet.flag("/FauxItalic ") || info.fontIsItalic(style.fontIndex);
    style.underline = sheet.flag("/Underline ");
    style.color = fillColorOf(sheet);
    info.styles.push_back(style);
  }
}

void readStyleIndexes(const EngineData& run, TextInfo& info) {
  int32_t style = 0;
  for (const uint64_t length : runLengths(run)) {
    // With 6 characters and runs of 3 and 4, style 0 fills entries 0 to 2 and style 1 entries 3 to
    // 5. The limit drops the seventh, which is the closing character.
    const uint64_t end = std::min<uint64_t>(info.styleIndexes.size() + length, info.text.size());
    info.styleIndexes.resize(static_cast<size_t>(end), style++);
  }
  // If the runs fall short of the text, the remaining characters get style 0.
  info.styleIndexes.resize(info.text.size());
}

}  // namespace

TextInfo readTextV6(PsdStream& stream) {
  const OwnedBlock block = stream.readBytes(stream.remaining());
  const EngineData data({reinterpret_cast<const char*>(block.data()), block.size()});
  TextInfo info;
  info.version = 6;
  info.antiAlias = data.integer("/AntiAlias ", 0);

  // The engine counts a closing character that is no part of the text.
  const EngineData text = data.after("/Text (");
  const std::vector<uint64_t> lengths = runLengths(text);
  const uint64_t count = std::accumulate(lengths.begin(), lengths.end(), uint64_t{0});
  // Without this exit a count of 0 would wrap to a huge number in the subtraction below.
  if (count <= 1) return info;
  info.text = text.readPdfText(count - 1);

  readFonts(data, info);
  readParagraphs(data, info);
  const EngineData styleRun = data.after("/StyleRun");
  readStyles(styleRun, info);
  readStyleIndexes(styleRun, info);
  return info;
}

}  // namespace kestrow
