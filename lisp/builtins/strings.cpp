// Strings, which are counted runs of bytes.

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>

#include "lisp/builtins/builtins.h"
#include "lisp/memory/symbols.h"
#include "lisp/syntax/ascii.h"
#include "lisp/syntax/numbers.h"

namespace {

constexpr int32_t kDecimal = 10;

// `last` itself is accepted. A caller that wants a boundary passes the length, and one that wants
// an existing byte passes the length less one.
int32_t indexUpTo(int32_t last, int32_t index, std::string_view complaint = "index out of range") {
  if (index < 0 || index > last) lhSignalErrorValue(complaint, lhNewFixnum(index));
  return index;
}

// For an empty string the highest index is -1, so no index passes. The result is a reference into
// the string's own storage, which lets STRING-SET! assign through it.
char& byteAt(lhRef string, int32_t index) {
  return stringBytes(string)[indexUpTo(stringLength(string) - 1, index)];
}

// The part of a string that a pair of keyword arguments selects.
struct Range {
  // Both offsets are checked against the length before they are compared, so `substr` gets a start
  // and a count that fit. In "hello", 1 and 3 select "el"; equal offsets select nothing, even at
  // the very end.
  Range(lhRef string, const Args& args, lhRef startKeyword, lhRef endKeyword) {
    constexpr std::string_view kOutOfBounds = "string index out of bounds";
    const int32_t length = stringLength(string);
    start = indexUpTo(length, lhFindFixnumKeywordArg(args, startKeyword, 0), kOutOfBounds);
    end = indexUpTo(length, lhFindFixnumKeywordArg(args, endKeyword, length), kOutOfBounds);
    if (end < start) lhSignalErrorValue("starting index error", lhNewFixnum(start));
    text = stringView(string).substr(start, end - start);
  }

  int32_t start;
  int32_t end;
  std::string_view text;  // good until the next allocation
};

// string1 string2 &key :start1 :end1 :start2 :end2
std::pair<Range, Range> twoRanges(Args& args) {
  // Separate statements fix the order in which the two strings are consumed. The keywords are
  // looked up afterwards, through a const reference to the same arguments.
  const lhRef first = args.string();
  const lhRef second = args.string();
  return {Range(first, args, lhKeywords.start1, lhKeywords.end1),
          Range(second, args, lhKeywords.start2, lhKeywords.end2)};
}

// (make-string length [char])
lhRef makeString() {
  Args args;
  const int32_t length = args.fixnum();
  // The character code is cut down to one byte. Without a second argument the string is filled
  // with zero bytes.
  const auto fill = static_cast<char>(args.more() ? args.character() : 0);
  args.end();
  const lhRef string = lhNewString(length);
  std::fill_n(stringBytes(string).begin(), length, fill);
  return string;
}

// (string), (string symbol), (string string) or (string char...)
lhRef toString() {
  Args args;
  // `peek` only looks, and `onlyArg` then reads the arguments for itself. A symbol's name or a
  // string argument is returned as the same object, not as a copy.
  if (args.more() && isSymbol(args.peek())) return symbolName(onlyArg());
  if (args.more() && isString(args.peek())) return onlyArg();
  std::string bytes;
  while (args.more()) bytes += static_cast<char>(args.character());
  return toLisp(bytes);
}

lhRef length() { return lhNewFixnum(stringLength(onlyArg(&Args::string))); }
lhRef isEmpty() { return lhBoolean(stringLength(onlyArg(&Args::string)) == 0); }

// (string-append string...)
lhRef append() {
  // The first pass checks every type and adds up the lengths, in 64 bits because two strings of
  // 1500000000 bytes would already overflow 32. The second pass can then copy without checks.
  int64_t total = 0;
  for (Args args; args.more();) total += stringLength(args.string());
  if (total > std::numeric_limits<int32_t>::max()) lhSignalAbort("insufficient vector space");
  const lhRef result = lhNewString(static_cast<int32_t>(total));
  char* end = stringBytes(result).data();
  // A new `Args` starts again at the first argument, since the one above has been used up. `copy`
  // returns the number of bytes written, which moves `end` to where the next piece goes.
  for (const lhRef piece : Args().rest()) end += stringView(piece).copy(end, stringLength(piece));
  return result;
}

// (string-ref string index) and (char string index): `Byte` says whether a code can be negative.
template <typename Byte>
lhRef characterAt() {
  Args args;
  const lhRef string = args.string();
  const int32_t index = args.fixnum();
  args.end();
  // The cast through `Byte` decides the sign: a byte with the bits 0xE9 becomes 233 for STRING-REF
  // and -23 for CHAR.
  return lhNewCharacter(static_cast<Byte>(byteAt(string, index)));
}

// (string-set! string index char)
lhRef setCharacter() {
  Args args;
  const lhRef string = args.string();
  const int32_t index = args.fixnum();
  // The character object is kept, not just its code, because it is also the result.
  const lhRef character = args.satisfying(isCharacter);
  args.end();
  byteAt(string, index) = static_cast<char>(characterCode(character));
  return character;
}

// (substring string start [end])
lhRef substring() {
  Args args;
  const lhRef string = args.string();
  const int32_t last = stringLength(string);
  // Both offsets may equal the length, so a start of 5 in "hello" is accepted and gives an empty
  // string.
  const int32_t start = indexUpTo(last, args.fixnum());
  const int32_t end = indexUpTo(last, args.fixnumOr(last));
  args.end();
  const lhRef result = lhNewString(end - start);
  // The view is taken only after the new string exists, because an allocation ends the life of
  // earlier views. For "hello", 1 and 3, two bytes are copied from offset 1: "el".
  stringView(string).copy(stringBytes(result).data(), end - start, start);
  return result;
}

// (string->list string)
lhRef stringToList() {
  ListBuilder list;
  // Reading each byte as unsigned gives codes from 0 to 255, the same as STRING-REF gives.
  for (const uint8_t byte : onlyArg(&Args::bytes)) list.add(lhNewCharacter(byte));
  return list.list();
}

// (list->string chars)
lhRef listToString() {
  const lhRef list = onlyArg(&Args::list);
  std::string bytes;
  for (const lhRef element : ListElements(list)) {
    // The list can hold anything, so each element is checked before its code is read.
    if (!isCharacter(element)) lhIncorrectType(element);
    bytes += static_cast<char>(characterCode(element));
  }
  return toLisp(bytes);
}

// As the `Target` of `convertCase`, this makes the "!" forms change their argument, where
// `lhNewStringCopy` makes the others work on a copy.
lhRef inPlace(lhRef string) { return string; }

// (string-upcase string &key :start :end)
template <CaseConversion Convert, lhRef (*Target)(lhRef)>
lhRef convertCase() {
  Args args;
  const lhRef string = args.string();
  const Range range(string, args, lhKeywords.start, lhKeywords.end);
  // Making a copy allocates, so from here on only the offsets of `range` are used, not its `text`.
  // The offsets hold for the copy too, and the bytes outside them stay as they were: upcasing
  // "hello" from 1 to 3 gives "hELlo".
  const lhRef result = Target(string);
  for (char& byte : stringBytes(result).subspan(range.start, range.end - range.start)) {
    byte = static_cast<char>(Convert(byte));
  }
  return result;
}

enum class Ends { kLeft, kRight, kBoth };

// (string-trim bag string)
template <Ends Trimmed>
lhRef trim() {
  Args args;
  // The bag is read as a C string, so it ends at its first zero byte. The text is a view with a
  // length and may contain zero bytes.
  const char* bag = stringText(args.string());
  std::string_view text = stringView(args.string());
  args.end();
  if (Trimmed != Ends::kRight) {
    // If every byte is in the bag, the search returns `npos`; `min` turns that into the whole
    // length, as `remove_prefix` may not be given more than there is.
    text.remove_prefix(std::min(text.find_first_not_of(bag), text.size()));
  }
  // Here `npos` + 1 wraps round to 0 and leaves an empty text. With a bag of one space, " ab " has
  // become "ab " by now; the last byte to keep is at 1, so two bytes stay.
  if (Trimmed != Ends::kLeft) text = text.substr(0, text.find_last_not_of(bag) + 1);
  return toLisp(text);
}

template <CaseConversion Fold>
bool isSameByte(char a, char b) {
  return Fold(a) == Fold(b);
}

// (string<? string1 string2 &key ...): where in string1 the two part ways, if the relation holds.
// Bytes are ordered as signed numbers.
template <typename Relation, CaseConversion Fold>
lhRef compare() {
  Args args;
  const auto [first, second] = twoRanges(args);
  const std::string_view a = first.text;
  const std::string_view b = second.text;
  // This form of `mismatch` stops at the end of the shorter text, so neither iterator runs past
  // its own range.
  const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), isSameByte<Fold>);
  // When one text is used up, it is a prefix of the other and the lengths decide: "ab" is less
  // than "abc" because 2 is less than 3. Otherwise the first differing bytes decide, folded in the
  // same way as in the search for them.
  const bool holds = inA == a.end() || inB == b.end() ? Relation()(a.size(), b.size())
                                                      : Relation()(Fold(static_cast<int8_t>(*inA)),
                                                                   Fold(static_cast<int8_t>(*inB)));
  // Equality has no place where the strings part, so it gives a plain boolean. The other relations
  // do so only when they fail.
  if (!holds || std::same_as<Relation, std::equal_to<>>) return lhBoolean(holds);
  // The position counts from the beginning of string1, not of the selected part. "abc" and "abd"
  // give 2, or 3 if :start1 skipped one byte before "abc".
  return toLisp(first.start + (inA - a.begin()));
}

// (string-search pattern string &key :start1 :end1 :start2 :end2 :from-end?)
template <CaseConversion Fold>
lhRef search() {
  Args args;
  const auto [pattern, subject] = twoRanges(args);
  const std::string_view wanted = pattern.text;
  const std::string_view text = subject.text;
  const auto found =
      lhFindKeywordArg(args, lhKeywords.fromEnd)
          ? std::find_end(text.begin(), text.end(), wanted.begin(), wanted.end(), isSameByte<Fold>)
          : std::search(text.begin(), text.end(), wanted.begin(), wanted.end(), isSameByte<Fold>);
  // An empty pattern is a match even at the end of the text: `find_end` returns the end for it,
  // and so does `search` when the text is empty. Otherwise the end means failure. "ab" in "xabab"
  // is found at 1, or at 3 from the end.
  if (found == text.end() && !wanted.empty()) return kNil;
  return toLisp(subject.start + (found - text.begin()));
}

// (number->string number [radix]). A flonum is always written in decimal.
lhRef numberToString() {
  constexpr int32_t kLargestRadix = 36;
  constexpr int kFlonumDigits = 15;
  Args args;
  const lhRef number = args.satisfying(isNumber);
  const int32_t radix = args.fixnumOr(kDecimal);
  args.end();
  // `to_chars` requires a base from 2 to 36. The radix goes unchecked for a flonum, which does not
  // use it.
  if (isFixnum(number) && (radix < 2 || radix > kLargestRadix)) {
    lhSignalErrorValue("radix out of range", lhNewFixnum(radix));
  }
  // The longest fixnum text is a minus sign and 32 binary digits. A flonum with 15 significant
  // digits needs less, about 22 characters with its sign, point and exponent.
  char text[sizeof "-" + std::numeric_limits<uint32_t>::digits];
  const std::to_chars_result written =
      isFixnum(number) ? std::to_chars(text, std::end(text), fixnumValue(number), radix)
                       : std::to_chars(text, std::end(text), flonumValue(number),
                                       std::chars_format::general, kFlonumDigits);
  // `to_chars` writes no terminating zero, so `written.ptr` marks the end of the text.
  return toLisp(std::string_view(text, written.ptr));
}

// (string->number string [radix])
lhRef stringToNumber() {
  Args args;
  const std::string text = args.text();
  const int32_t radix = args.fixnumOr(kDecimal);
  args.end();
  // Only radix 10 goes to the general number parser. A parser that returns no value makes the
  // result NIL, not an error.
  return (radix == kDecimal ? lhParseNumber(text) : lhParseRadixInteger(text, radix))
      .value_or(kNil);
}

// The twelve comparisons share one template; the CI rows differ only in folding both bytes to
// lower case.
constexpr lhPrimitive kPrimitives[] = {
    {"MAKE-STRING", makeString},
    {"STRING", toString},
    {"STRING-LENGTH", length},
    {"STRING-NULL?", isEmpty},
    {"STRING-APPEND", append},
    {"STRING-REF", characterAt<uint8_t>},
    {"CHAR", characterAt<int8_t>},
    {"STRING-SET!", setCharacter},
    {"SUBSTRING", substring},
    {"STRING->LIST", stringToList},
    {"LIST->STRING", listToString},
    {"STRING-UPCASE", convertCase<upperCase, lhNewStringCopy>},
    {"STRING-DOWNCASE", convertCase<lowerCase, lhNewStringCopy>},
    {"STRING-UPCASE!", convertCase<upperCase, inPlace>},
    {"STRING-DOWNCASE!", convertCase<lowerCase, inPlace>},
    {"STRING-TRIM", trim<Ends::kBoth>},
    {"STRING-LEFT-TRIM", trim<Ends::kLeft>},
    {"STRING-RIGHT-TRIM", trim<Ends::kRight>},
    {"STRING<?", compare<std::less<>, sameCase>},
    {"STRING<=?", compare<std::less_equal<>, sameCase>},
    {"STRING=?", compare<std::equal_to<>, sameCase>},
    {"STRING/=?", compare<std::not_equal_to<>, sameCase>},
    {"STRING>=?", compare<std::greater_equal<>, sameCase>},
    {"STRING>?", compare<std::greater<>, sameCase>},
    {"STRING-CI<?", compare<std::less<>, lowerCase>},
    {"STRING-CI<=?", compare<std::less_equal<>, lowerCase>},
    {"STRING-CI=?", compare<std::equal_to<>, lowerCase>},
    {"STRING-CI/=?", compare<std::not_equal_to<>, lowerCase>},
    {"STRING-CI>=?", compare<std::greater_equal<>, lowerCase>},
    {"STRING-CI>?", compare<std::greater<>, lowerCase>},
    {"STRING-SEARCH", search<sameCase>},
    {"STRING-SEARCH-CI", search<lowerCase>},
    {"NUMBER->STRING", numberToString},
    {"STRING->NUMBER", stringToNumber},
};

}  // namespace

constinit const lhPrimitiveTable lhStringPrimitives = kPrimitives;
