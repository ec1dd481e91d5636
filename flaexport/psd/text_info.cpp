/*
 * Reads a type layer's block with the reader for its version, and tells bold and italic fonts by
 * words in their style names. Those come from splitFontName, so a font whose name has no hyphen
 * counts as neither.
 */
#include "flaexport/psd/text_info.h"

#include <algorithm>
#include <initializer_list>

#include "flaexport/errors.h"
#include "flaexport/psd/text_readers.h"

namespace kestrow {
namespace {

bool isCapital(char letter) { return letter >= 'A' && letter <= 'Z'; }

std::string spacedBeforeCapitals(std::string_view name) {
  std::string spaced;
  for (const char letter : name) {
    // A space goes only between a capital and a preceding character that is not one: in
    // "ArialBoldMT" the B and the M get one, but the T does not. The cut to kLongestFontName
    // counts these spaces.
    if (isCapital(letter) && !spaced.empty() && !isCapital(spaced.back())) spaced += ' ';
    spaced += letter;
  }
  return spaced.substr(0, kLongestFontName);
}

bool styleMentions(const std::vector<FontRecord>& fonts, int32_t index,
                   std::initializer_list<std::string_view> words) {
  // The index is the font's own number, not its place in the list.
  const auto font = std::find_if(fonts.begin(), fonts.end(),
                                 [=](const FontRecord& each) { return each.index == index; });
  return font != fonts.end() && std::any_of(words.begin(), words.end(), [&](std::string_view word) {
           return font->styleName.find(word) != std::string::npos;
         });
}

}  // namespace

FontRecord splitFontName(int32_t index, std::string_view name) {
  const size_t hyphen = name.find('-');
  if (hyphen == std::string_view::npos) {
    const std::string spaced = spacedBeforeCapitals(name);
    return {spaced, spaced, "", index};
  }
  // Only the first hyphen splits, so "A-B-C" is the style "B-C" of "A".
  return {std::string(name), std::string(name.substr(0, hyphen)),
          std::string(name.substr(hyphen + 1)), index};
}

bool TextInfo::fontIsBold(int32_t index) const {
  return styleMentions(fonts, index, {"Bold", "bold"});
}

bool TextInfo::fontIsItalic(int32_t index) const {
  return styleMentions(fonts, index, {"Italic", "italic", "Oblique", "oblique"});
}

std::optional<TextInfo> readTextInfo(PsdStream& stream, FourCharCode key) {
  // Outside the try, so a wrong key throws instead of giving an empty result.
  require(key == "TySh"_id || key == "tySh"_id, ErrorCode::kBadFile);
  try {
    return key == "TySh"_id ? readTextV6(stream) : readTextV5(stream);
  } catch (const Error& error) {
    // The layer's pixels do not depend on its text, so only a lack of memory ends the export.
    if (error.code() == ErrorCode::kNoMemory) throw;
    return std::nullopt;
  }
}

}  // namespace kestrow
