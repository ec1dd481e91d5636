/*
 * Turns text into numbers and numbers into text. The printing functions take a format string from
 * a Lisp variable, have `parseFormat` split it into literal text and one conversion, and pass only
 * that conversion to snprintf; when the split fails they use a fixed form. The parsing functions
 * eat a view from the front or walk its digits. The C library follows the locale, so the decimal
 * mark is exchanged on the way in and out, except in `lhFormatFlonumExactly`, as to_chars ignores
 * the locale.
 */
#include "lisp/syntax/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "lisp/memory/makers.h"
#include "lisp/memory/symbols.h"
#include "lisp/syntax/ascii.h"
#include "lisp/syntax/readtable.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kIntegerConversions = "diuoxX";
constexpr std::string_view kFlonumConversions = "eEfFgGaA";
// Holds width and precision to 99 each, which the buffer below relies on: a sign, 309 digits, a
// point and 99 decimals make 410 characters.
constexpr size_t kMostWidthDigits = 2;
constexpr size_t kLongestHexText = 99;
// Enough for the largest flonum in fixed notation at the greatest precision.
constexpr size_t kConversionBufferSize = 512;

// Takes leading characters of the set off the text, `most` at most, and returns them.
std::string_view takeAny(std::string_view& text, std::string_view set,
                         size_t most = std::string_view::npos) {
  const std::string_view taken = text.substr(0, std::min(text.find_first_not_of(set), most));
  text.remove_prefix(taken.size());
  return taken;
}

bool takeOne(std::string_view& text, std::string_view set) {
  return !takeAny(text, set, 1).empty();
}

// The toolkit, or the host, may have chosen a locale with another mark.
char localDecimalMark() { return *std::localeconv()->decimal_point; }

// strtod knows only the locale's mark. It stops quietly at an exponent without digits, so "1E"
// gives 1.0.
double toFlonum(std::string text) {
  std::replace(text.begin(), text.end(), '.', localDecimalMark());
  return std::strtod(text.c_str(), nullptr);
}

// A format of the C library's, taken apart.
struct NumberFormat {
  std::string before;
  std::string conversion;  // without a size, which the value's own type decides
  bool isShort = false;
  std::string after;
};

// Takes the text up to the next conversion.
std::string takeLiteral(std::string_view& text) {
  std::string literal;
  // "%%" is undone here, since this text joins the output without going through snprintf.
  while (!text.empty() && (text.front() != '%' || text.starts_with("%%"))) {
    literal += text.front();
    text.remove_prefix(text.front() == '%' ? 2 : 1);
  }
  return literal;
}

std::optional<NumberFormat> parseFormat(std::string_view text, std::string_view conversions) {
  NumberFormat format;
  format.before = takeLiteral(text);
  const std::string_view start = text;
  if (!takeOne(text, "%")) return std::nullopt;
  takeAny(text, "-+ #0");
  takeAny(text, kDigits, kMostWidthDigits);
  if (takeOne(text, ".")) takeAny(text, kDigits, kMostWidthDigits);
  format.conversion = start.substr(0, start.size() - text.size());
  // The size letter stays out of the conversion, as the argument is an int32_t or a double
  // whatever the format says. "%-5.2lf!" gives the conversion "%-5.2f" and the text "!" after it.
  format.isShort = takeAny(text, "lh", 1) == "h";
  const std::string_view letter = takeAny(text, conversions, 1);
  format.conversion += letter;
  format.after = takeLiteral(text);
  // A third width digit, a second size letter or a second conversion ends up here, and the whole
  // format is refused.
  if (letter.empty() || !text.empty()) return std::nullopt;
  return format;
}

std::optional<NumberFormat> formatIn(lhRef variable, std::string_view conversions) {
  const lhRef value = symbolValue(variable);
  return isString(value) ? parseFormat(stringText(value), conversions) : std::nullopt;
}

template <typename Number>
std::string convert(const std::string& conversion, Number value) {
  std::array<char, kConversionBufferSize> text;
  std::snprintf(text.data(), text.size(), conversion.c_str(), value);
  return text.data();
}

std::optional<std::string> formatInteger(lhRef variable, int32_t n) {
  auto format = formatIn(variable, kIntegerConversions);
  if (!format) return std::nullopt;
  // Goes before the letter: "%d" becomes "%hd", which prints 65537 as 1.
  if (format->isShort) format->conversion.insert(format->conversion.size() - 1, "h");
  return format->before + convert(format->conversion, n) + format->after;
}

}  // namespace

std::optional<lhRef> lhParseNumber(std::string_view text) {
  std::string_view rest = text;
  const bool negative = takeAny(rest, "+-", 1) == "-";
  const std::string_view whole = takeAny(rest, kDigits);
  const bool isInteger = rest.empty();
  const bool hasFraction = takeOne(rest, ".") && !takeAny(rest, kDigits).empty();
  // A digit is needed on one side of the point: "5." and ".5" are flonums, while "." and "+" are
  // no numbers.
  if (whole.empty() && !hasFraction) return std::nullopt;
  if (takeOne(rest, "E")) {
    takeOne(rest, "+-");
    takeAny(rest, kDigits);
  }
  if (!rest.empty()) return std::nullopt;
  if (!isInteger) return lhNewFlonum(toFlonum(std::string(text)));
  uint32_t magnitude = 0;
  // Unsigned arithmetic makes the wrap well defined: 4294967297 becomes 1.
  for (const char digit : whole) magnitude = magnitude * 10 + static_cast<uint32_t>(digit - '0');
  return toLisp(negative ? 0 - magnitude : magnitude);
}

std::optional<lhRef> lhParseRadixInteger(std::string_view text, int32_t radix) {
  const bool hasDigits = radix == 2 || radix == 8 || radix == 10 || radix == 16;
  uint32_t value = 0;
  for (const unsigned char character : text) {
    if (charClass(character) != lhSymbols.constituent) break;
    const auto digit = digitValue(character, radix);
    // An unsupported radix is refused only at a first constituent, so empty text gives 0 in any
    // radix.
    if (!hasDigits || !digit) return std::nullopt;
    value = value * static_cast<uint32_t>(radix) + static_cast<uint32_t>(*digit);
  }
  return toLisp(value);
}

std::string lhFormatFixnum(int32_t n) {
  return formatInteger(lhSymbols.fixnumFormat, n).value_or(std::to_string(n));
}

std::string lhFormatHex(int32_t n) {
  const auto text = formatInteger(lhSymbols.hexnumFormat, n);
  return text && text->size() <= kLongestHexText ? *text : convert("%x", n);
}

std::string lhFormatFlonum(double x) {
  const NumberFormat format = formatIn(lhSymbols.flonumFormat, kFlonumConversions)
                                  .value_or(NumberFormat{"", "%.15g", false, ""});
  std::string number = convert(format.conversion, x);
  // Done before the literal parts are joined on, so that a comma in them survives a locale that
  // has it as its mark.
  std::replace(number.begin(), number.end(), localDecimalMark(), '.');
  return format.before + number + format.after;
}

std::string lhFormatFlonumExactly(double x) {
  // Overflows to infinity again when read.
  if (std::isinf(x)) return x < 0 ? "-1e999" : "1e999";
  std::array<char, kConversionBufferSize> buffer;
  std::string text(buffer.data(),
                   std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr);
  // Without a point or an exponent, 1.0 would come out as "1" and read back as an integer.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}
