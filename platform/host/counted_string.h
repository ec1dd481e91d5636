// The host's short strings: a length byte, then the characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace host {

struct CountedString {
  // One less than would fit, since our routines keep a NUL after the characters.
  static constexpr size_t kMaxLength = 254;

  uint8_t length = 0;
  char characters[kMaxLength + 1] = {};

  std::string_view text() const { return {characters, length}; }
};
static_assert(sizeof(CountedString) == 256);

// Both cut the result to kMaxLength characters.
void appendToPString(CountedString& string, std::string_view text);
CountedString toPString(std::string_view text);

}  // namespace host
