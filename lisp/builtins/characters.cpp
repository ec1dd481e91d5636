// Characters. A code may be any integer.

#include <functional>

#include "lisp/builtins/builtins.h"
#include "lisp/syntax/ascii.h"

namespace {

bool isLetter(int32_t code) { return isUpperCase(code) || isLowerCase(code); }
bool isLetterOrDigit(int32_t code) { return isLetter(code) || isDigit(code); }

template <bool (*IsInClass)(int32_t)>
lhRef classTest() {
  return lhBoolean(IsInClass(onlyArg(&Args::character)));
}

lhRef charToInteger() { return lhNewFixnum(onlyArg(&Args::character)); }
lhRef integerToChar() { return lhNewCharacter(onlyArg(&Args::fixnum)); }

// (char-upcase char): the argument itself if there is nothing to change.
template <CaseConversion Convert>
lhRef convertCase() {
  const int32_t code = onlyArg(&Args::character);
  return Convert(code) == code ? onlyArg() : lhNewCharacter(Convert(code));
}

// (digit->char value)
lhRef digitToChar() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  const int32_t value = onlyArg(&Args::fixnum);
  return value >= 0 && value < std::ssize(kDigits) ? lhNewCharacter(kDigits[value]) : kNil;
}

// (char<? char char...). Arguments after the first that is out of order are not looked at.
template <typename Relation, CaseConversion Fold>
lhRef compare() {
  Args args;
  for (int32_t previous = Fold(args.character()); args.more();) {
    const int32_t next = Fold(args.character());
    if (!Relation()(previous, next)) return kNil;
    previous = next;
  }
  return lhTrueObject;
}

constexpr lhPrimitive kPrimitives[] = {
    {"CHAR->INTEGER", charToInteger},
    {"INTEGER->CHAR", integerToChar},
    {"CHAR-UPCASE", convertCase<upperCase>},
    {"CHAR-DOWNCASE", convertCase<lowerCase>},
    {"DIGIT->CHAR", digitToChar},
    {"CHAR-UPPER-CASE?", classTest<isUpperCase>},
    {"CHAR-LOWER-CASE?", classTest<isLowerCase>},
    {"CHAR-ALPHABETIC?", classTest<isLetter>},
    {"CHAR-NUMERIC?", classTest<isDigit>},
    {"CHAR-ALPHANUMERIC?", classTest<isLetterOrDigit>},
    {"CHAR-WHITESPACE?", classTest<isBlank>},
    {"CHAR<?", compare<std::less<>, sameCase>},
    {"CHAR<=?", compare<std::less_equal<>, sameCase>},
    {"CHAR=?", compare<std::equal_to<>, sameCase>},
    {"CHAR/=?", compare<std::not_equal_to<>, sameCase>},
    {"CHAR>=?", compare<std::greater_equal<>, sameCase>},
    {"CHAR>?", compare<std::greater<>, sameCase>},
    {"CHAR-CI<?", compare<std::less<>, lowerCase>},
    {"CHAR-CI<=?", compare<std::less_equal<>, lowerCase>},
    {"CHAR-CI=?", compare<std::equal_to<>, lowerCase>},
    {"CHAR-CI/=?", compare<std::not_equal_to<>, lowerCase>},
    {"CHAR-CI>=?", compare<std::greater_equal<>, lowerCase>},
    {"CHAR-CI>?", compare<std::greater<>, lowerCase>},
};

}  // namespace

constinit const lhPrimitiveTable lhCharacterPrimitives = kPrimitives;
