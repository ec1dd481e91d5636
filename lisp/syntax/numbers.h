// Numbers as text, and text as numbers. The decimal mark is a point in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lisp/memory/value.h"

// The number, if the whole text is a decimal one. An integer wraps at 32 bits.
std::optional<lhRef> lhParseNumber(std::string_view text);

// The digits up to the first character that is no constituent; nothing if a constituent is no
// digit. Only the radixes 2, 8, 10 and 16 have digits.
std::optional<lhRef> lhParseRadixInteger(std::string_view text, int32_t radix);

// Through *FIXNUM-FORMAT*, *HEXNUM-FORMAT* and *FLONUM-FORMAT*. A value that is not a format with
// one conversion, of the right kind and a modest width, gives way to the variable's first value.
std::string lhFormatFixnum(int32_t n);
std::string lhFormatHex(int32_t n);
std::string lhFormatFlonum(double x);

// The shortest text that reads back as this very flonum, which must not be a NaN.
std::string lhFormatFlonumExactly(double x);
