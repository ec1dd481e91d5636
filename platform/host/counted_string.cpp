#include "platform/host/counted_string.h"

#include <algorithm>

namespace host {

void appendToPString(CountedString& string, std::string_view text) {
  size_t length = std::min<size_t>(string.length, CountedString::kMaxLength);
  length += text.copy(string.characters + length, CountedString::kMaxLength - length);
  string.characters[length] = '\0';
  string.length = static_cast<uint8_t>(length);
}

CountedString toPString(std::string_view text) {
  CountedString string;
  appendToPString(string, text);
  return string;
}

}  // namespace host
