// Classes of characters. Unlike the C library's, they do not change with the host's locale, and
// they take any integer.
#pragma once

#include <optional>

constexpr bool isDigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool isBlank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool isUpperCase(int c) { return c >= 'A' && c <= 'Z'; }
constexpr bool isLowerCase(int c) { return c >= 'a' && c <= 'z'; }

using CaseConversion = int (*)(int c);
constexpr int upperCase(int c) { return isLowerCase(c) ? c - 'a' + 'A' : c; }
constexpr int lowerCase(int c) { return isUpperCase(c) ? c - 'A' + 'a' : c; }
constexpr int sameCase(int c) { return c; }

// The value of a digit of that radix, a letter in either case.
constexpr std::optional<int> digitValue(int c, int radix) {
  const int letter = upperCase(c);
  const int value = isDigit(c)                       ? c - '0'
                    : letter >= 'A' && letter <= 'Z' ? letter - 'A' + 10
                                                     : radix;
  return value < radix ? std::optional(value) : std::nullopt;
}
