#include "psbridge/hostutil/numbers.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>

namespace hostutil {
namespace {

constexpr int kMaxDigits = 9;
constexpr int64_t kFixedOne = 1 << 16;
constexpr std::chrono::milliseconds kTick{17};

// A number without its blanks.
struct Numeral {
  explicit Numeral(std::string_view text) : digits(text) {
    std::erase(digits, ' ');
    negative = digits.starts_with('-');
    if (negative) digits.erase(0, 1);
  }

  std::string digits;
  bool negative;
};

bool consistsOf(std::string_view text, std::string_view allowed) {
  return !text.empty() && text.find_first_not_of(allowed) == text.npos;
}

}  // namespace

std::string formatDecimal(double value, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDigits);
  const double scale = powerOfTen(decimals);
  std::ostringstream text;
  text.imbue(std::locale::classic());
  // Adding zero turns -0 into 0.
  text << std::fixed << std::setprecision(decimals) << std::round(value * scale) / scale + 0.0;
  return text.str();
}

std::optional<int32_t> parseInteger(std::string_view text) {
  const Numeral numeral(text);
  if (!consistsOf(numeral.digits, "0123456789")) return std::nullopt;
  const int32_t magnitude =
      numeral.digits.size() > kMaxDigits ? INT32_MAX : std::stoi(numeral.digits);
  return numeral.negative ? -magnitude : magnitude;
}

std::optional<double> parseDecimal(std::string_view text) {
  Numeral numeral(text);
  std::string& digits = numeral.digits;
  std::replace(digits.begin(), digits.end(), ',', '.');
  if (!consistsOf(digits, "0123456789.")) return std::nullopt;
  double magnitude = 0;
  const char* const end = digits.data() + digits.size();
  const std::from_chars_result result = std::from_chars(digits.data(), end, magnitude);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return numeral.negative ? -magnitude : magnitude;
}

int16_t shortLength(const char* text) {
  int16_t length = 0;
  while (length < INT16_MAX && text[length] != '\0') ++length;
  return length;
}

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

std::optional<size_t> findText(std::string_view text, std::string_view part, bool ignoreCase) {
  const auto same = [&](char a, char b) {
    return ignoreCase ? lowerCase(a) == lowerCase(b) : a == b;
  };
  const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(), same);
  if (found == text.end() && !part.empty()) return std::nullopt;
  return found - text.begin();
}

int32_t powerOfTen(int exponent) { return exponent <= 0 ? 1 : 10 * powerOfTen(exponent - 1); }

uint32_t swapBytes(uint32_t value) { return __builtin_bswap32(value); }

int32_t fixedRatio(int16_t numerator, int16_t denominator) {
  if (denominator == 0) return numerator < 0 ? INT32_MIN : INT32_MAX;
  return std::min<int64_t>(numerator * kFixedOne / denominator, INT32_MAX);
}

uint32_t tickCount() { return std::chrono::steady_clock::now().time_since_epoch() / kTick; }

int16_t randomNumber() { return std::rand() & INT16_MAX; }

}  // namespace hostutil
