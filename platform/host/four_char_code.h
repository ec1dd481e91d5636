// The codes by which the host and its file format name classes, keys, events and types.
#pragma once

#include <cstddef>
#include <cstdint>

// Four characters packed into an integer, the first one in the most significant byte.
using FourCharCode = uint32_t;

// "Lyr "_id. Anything but four characters does not compile.
consteval FourCharCode operator""_id(const char* text, std::size_t length) {
  if (length != 4) throw "a code has exactly four characters";
  FourCharCode code = 0;
  for (std::size_t i = 0; i < length; ++i) code = code << 8 | static_cast<uint8_t>(text[i]);
  return code;
}
