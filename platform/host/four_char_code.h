// The codes by which the host and its file format name classes, keys, events and types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Four characters packed into an integer, the first one in the most significant byte.
using FourCharCode = uint32_t;

// The code of the first four characters. A shorter text is filled up with blanks.
constexpr FourCharCode textToCode(std::string_view text) {
  FourCharCode code = 0;
  for (std::size_t i = 0; i < sizeof code; ++i) {
    code = code << 8 | static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
  }
  return code;
}

inline std::string codeToText(FourCharCode code) {
  return {static_cast<char>(code >> 24), static_cast<char>(code >> 16),
          static_cast<char>(code >> 8), static_cast<char>(code)};
}

// A literal of exactly four characters, which is all that `_id` takes.
struct FourCharLiteral {
  static constexpr std::size_t kLength = 4;
  // Not explicit: the compiler makes one of the literal.
  constexpr FourCharLiteral(const char (&text)[kLength + 1]) : code(textToCode({text, kLength})) {}
  FourCharCode code;
};

// "Lyr "_id. Anything but four characters does not compile. The code is a template argument, not
// the result of an immediate function: clang 14 leaves a call of one inside a template or generic
// lambda unevaluated, and the link then misses a function that was never emitted.
template <FourCharLiteral literal>
constexpr FourCharCode operator""_id() {
  return literal.code;
}
