/*
 * Picks values out of the text engine's data by plain text search. A search returns a view that
 * starts just behind the key, and further searches chain from there or cut the view shorter. The
 * views share the caller's bytes, which must outlive them.
 */
#include "flaexport/psd/engine_data.h"

#include <charconv>

#include "flaexport/errors.h"

namespace kestrow {
namespace {

constexpr size_t kLongestArray = 1000;
constexpr uint32_t kLastLatin1 = 0xFF;

void expect(bool condition) { require(condition, ErrorCode::kUnrecognised); }

// 0 if the text does not start with a number.
template <typename Number>
Number leadingNumber(std::string_view text) {
  // from_chars skips no leading blank, which is why keys have to include theirs. A number out of
  // range leaves the 0 as well.
  Number number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// A backslash stands before each byte that could be taken for a parenthesis or a backslash.
uint8_t takeByte(std::string_view& text) {
  if (text.starts_with('\\')) text.remove_prefix(1);
  expect(!text.empty());
  const char byte = text.front();
  text.remove_prefix(1);
  return static_cast<uint8_t>(byte);
}

uint32_t takeCharacter(std::string_view& text) {
  // High byte first: 0x00 0x41 gives 0x41, an 'A'. The bytes are taken in two statements because
  // the operands of | have no fixed order of evaluation.
  const uint32_t high = takeByte(text);
  const uint32_t character = high << 8 | takeByte(text);
  expect(character != 0);
  return character;
}

std::string_view afterByteOrderMark(std::string_view text) {
  takeCharacter(text);
  return text;
}

}  // namespace

std::optional<EngineData> EngineData::find(std::string_view key) const {
  const size_t at = text_.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  return EngineData(text_.substr(at + key.size()));
}

EngineData EngineData::after(std::string_view key) const {
  const auto rest = find(key);
  if (!rest) throw Error(ErrorCode::kUnrecognised);
  return *rest;
}

EngineData EngineData::before(std::string_view key) const {
  return EngineData(text_.substr(0, text_.find(key)));
}

// The key must not be empty, as an empty one would be found again without end. Two occurrences in
// a row give an empty part.
std::vector<EngineData> EngineData::eachAfter(std::string_view key) const {
  std::vector<EngineData> parts;
  for (auto rest = find(key); rest; rest = rest->find(key)) parts.push_back(rest->before(key));
  return parts;
}

int32_t EngineData::integer(std::string_view key, int32_t otherwise) const {
  const auto value = find(key);
  return value ? leadingNumber<int32_t>(value->text_) : otherwise;
}

bool EngineData::flag(std::string_view key) const {
  const auto value = find(key);
  return value && value->text_.starts_with("true");
}

std::vector<double> EngineData::parseNumberArray() const {
  // For "[ 1 2 3 ]" this leaves " 1 2 3 ", whose blanks give "1", "2", "3" and an empty last part,
  // dropped below. The cut at kLongestArray bounds the search if no bracket closes.
  const EngineData items = EngineData(after("[").text_.substr(0, kLongestArray)).before("]");
  std::vector<double> numbers;
  for (const EngineData& item : items.eachAfter(" ")) {
    if (!item.text_.empty()) numbers.push_back(leadingNumber<double>(item.text_));
  }
  expect(!numbers.empty());
  return numbers;
}

std::string EngineData::readPdfText(uint64_t length) const {
  std::string_view rest = afterByteOrderMark(text_);
  std::string text;
  while (text.size() < length) {
    const uint32_t character = takeCharacter(rest);
    text += character <= kLastLatin1 ? static_cast<char>(character) : '?';
  }
  return text;
}

std::string EngineData::readPdfName(size_t longest) const {
  std::string_view rest = afterByteOrderMark(text_);
  std::string name;
  // An escaped parenthesis starts with its backslash here, so it does not end the name.
  while (name.size() < longest && !rest.starts_with(')')) {
    const uint32_t character = takeCharacter(rest);
    expect(character <= kLastLatin1);
    name += static_cast<char>(character);
  }
  return name;
}

}  // namespace kestrow
