// Numbers and texts as a dialog's fields hold them, whatever the locale. For counted strings, take
// their text() and hand the result to host::toPString.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hostutil {

// Rounded at the next digit, a half away from zero.
std::string formatDecimal(double value, int decimals);

// Blanks and a leading minus are allowed. More than nine digits give the largest value of the sign.
std::optional<int32_t> parseInteger(std::string_view text);

// The same with a fraction after a point or a comma.
std::optional<double> parseDecimal(std::string_view text);

// Of a text that ends with a NUL, counting no further than 32767.
int16_t shortLength(const char* text);

// Changes only ASCII letters.
char lowerCase(char c);

// Where the part begins, if it occurs. Only the case of ASCII letters can be ignored.
std::optional<size_t> findText(std::string_view text, std::string_view part, bool ignoreCase);

// Of an exponent from 0 to 9.
int32_t powerOfTen(int exponent);

uint32_t swapBytes(uint32_t value);

// With 16 bits of fraction. Dividing by zero gives the largest value of the sign.
int32_t fixedRatio(int16_t numerator, int16_t denominator);

// Roughly sixtieths of a second, from no particular moment.
uint32_t tickCount();

// From 0 to 32767.
int16_t randomNumber();

}  // namespace hostutil
