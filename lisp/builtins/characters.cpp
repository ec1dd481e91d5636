// Characters. A code may be any integer.

#include <functional>

#include "lisp/builtins/builtins.h"
#include "lisp/builtins/letter_case.h"

namespace {

bool isLetter(int32_t code) { return isUpperCase(code) || isLowerCase(code); }
bool isDigit(int32_t code) { return code >= '0' && code <= '9'; }
bool isLetterOrDigit(int32_t code) { return isLetter(code) || isDigit(code); }
bool isWhiteSpace(int32_t code) { return code == ' ' || (code >= '\t' && code <= '\r'); }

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
    {"CHAR-UPCASE", convertCase<toUpperCase>},
    {"CHAR-DOWNCASE", convertCase<toLowerCase>},
    {"DIGIT->CHAR", digitToChar},
    {"CHAR-UPPER-CASE?", classTest<isUpperCase>},
    {"CHAR-LOWER-CASE?", classTest<isLowerCase>},
    {"CHAR-ALPHABETIC?", classTest<isLetter>},
    {"CHAR-NUMERIC?", classTest<isDigit>},
    {"CHAR-ALPHANUMERIC?", classTest<isLetterOrDigit>},
    {"CHAR-WHITESPACE?", classTest<isWhiteSpace>},
    {"CHAR<?", compare<std::less<>, keepCase>},
    {"CHAR<=?", compare<std::less_equal<>, keepCase>},
    {"CHAR=?", compare<std::equal_to<>, keepCase>},
    {"CHAR/=?", compare<std::not_equal_to<>, keepCase>},
    {"CHAR>=?", compare<std::greater_equal<>, keepCase>},
    {"CHAR>?", compare<std::greater<>, keepCase>},
    {"CHAR-CI<?", compare<std::less<>, toLowerCase>},
    {"CHAR-CI<=?", compare<std::less_equal<>, toLowerCase>},
    {"CHAR-CI=?", compare<std::equal_to<>, toLowerCase>},
    {"CHAR-CI/=?", compare<std::not_equal_to<>, toLowerCase>},
    {"CHAR-CI>=?", compare<std::greater_equal<>, toLowerCase>},
    {"CHAR-CI>?", compare<std::greater<>, toLowerCase>},
};

}  // namespace

constinit const lhPrimitiveTable lhCharacterPrimitives = kPrimitives;
