/*
 * Turns characters from a port into tokens, and tokens into symbols, numbers and characters.
 * `readToken` collects text in upper case up to the first character that cannot belong to it and
 * puts that one back; its callers then interpret the text. An empty token means that the next
 * character cannot start one, and each caller decides whether that is an error. Strings are read
 * byte by byte instead, so they keep their case.
 */
#include "lisp/syntax/scanner.h"

#include "lisp/memory/makers.h"
#include "lisp/memory/packages.h"
#include "lisp/syntax/ascii.h"
#include "lisp/syntax/escapes.h"
#include "lisp/syntax/numbers.h"
#include "lisp/syntax/readtable.h"

namespace {

// Further characters of a token are read and dropped.
constexpr size_t kLongestToken = 256;
constexpr int kOctal = 8;

void addToToken(std::string& token, int character) {
  if (token.size() < kLongestToken) token += static_cast<char>(upperCase(character));
}

std::string_view withoutColons(std::string_view name) {
  if (name.find(':') != std::string_view::npos) lhSignalError("invalid symbol ~A", {toLisp(name)});
  return name;
}

// A name behind a package's is only looked up, never made.
lhRef qualifiedSymbol(std::string_view packageName, std::string_view name) {
  const lhRef package = lhFindPackage(packageName);
  if (!package) lhSignalError("no package ~A", {toLisp(packageName)});
  // Two colons also reach symbols that are not external: for "p::x" the name arrives as ":x". A
  // third colon is caught by `withoutColons`.
  if (name.starts_with(':')) return lhFindSymbol(withoutColons(name.substr(1)), package);
  lhSymbolStatus status = lhSymbolStatus::kNone;
  const lhRef symbol = lhFindSymbol(withoutColons(name), package, &status);
  if (status != lhSymbolStatus::kExternal) {
    lhSignalError("no external symbol ~A in ~S", {toLisp(name), package});
  }
  return symbol;
}

lhRef symbolFor(std::string_view token) {
  // The first colon decides: ":x" is a keyword, "p:x" an external symbol of p, and "x" a plain
  // name.
  const size_t colon = token.find(':');
  if (colon == std::string_view::npos) return lhInternName(token);
  const std::string_view name = token.substr(colon + 1);
  return colon == 0 ? lhIntern(withoutColons(name), lhKeywordPackage)
                    : qualifiedSymbol(token.substr(0, colon), name);
}

}  // namespace

void lhUnexpectedEof() { lhSignalError("unexpected EOF"); }

// The character returned has been consumed, so a caller that does not want it must put it back.
int Scanner::skipWhiteSpace() {
  int character = get();
  while (readtableEntry(character) == lhSymbols.whiteSpace) character = get();
  return character;
}

void Scanner::skipLineComment() {
  int character = get();
  while (character != '\n' && character != kEndOfInput) character = get();
  if (character == '\n') unget(character);
}

void Scanner::skipBlockComment() {
  // The first "|#" ends the comment, so comments do not nest. Starting from 0 keeps the opening
  // bar from counting: "#|#" is still open.
  for (int previous = 0, character = get(); previous != '|' || character != '#';
       previous = character, character = get()) {
    if (character == kEndOfInput) lhSignalError("End of file within comment");
  }
}

void Scanner::skipAvailableBlanks() {
  // Stops as soon as no input is ready, so a finished datum does not wait for more typing, and
  // goes no further than a newline.
  while (lhInputReadyP(port_) && isBlank(lhPeek(port_))) {
    if (get() == '\n') return;
  }
}

lhRef Scanner::readSymbolOrNumber() {
  const std::string token = readToken();
  if (token.empty()) lhSignalError("expecting a symbol or number");
  const auto number = lhParseNumber(token);
  return number ? *number : symbolFor(token);
}

lhRef Scanner::readString() {
  std::string bytes;
  // The test sees the raw character, so an escaped quote is added and does not end the string.
  for (int character = readCharOrFail(); character != '"'; character = readCharOrFail()) {
    bytes += static_cast<char>(character == '\\' ? readEscape() : character);
  }
  return lhNewStringFromBytes(bytes);
}

lhRef Scanner::readCharacter() {
  const int first = readCharOrFail();
  unget(first);
  const std::string token = readToken();
  // The character cannot be part of a token, as in #\(, so it is meant itself.
  if (token.empty()) return lhNewCharacter(get());
  // `first` keeps its case, which the token has lost: #\a is not #\A.
  if (token.size() == 1) return lhNewCharacter(first);
  for (const CharacterName& name : kCharacterNames) {
    if (name.token == token) return lhNewCharacter(name.code);
  }
  lhSignalErrorValue("unexpected symbol after '#\\'", toLisp(token));
}

lhRef Scanner::readRadixNumber(int radix) {
  std::string digits;
  int character = get();
  for (; charClass(character) == lhSymbols.constituent; character = get()) {
    // "#b12" fails here at the 2, while "#x" without digits gets past the loop and gives 0.
    if (!digitValue(character, radix)) {
      lhSignalErrorValue("invalid digit", lhNewCharacter(upperCase(character)));
    }
    addToToken(digits, character);
  }
  unget(character);
  return lhParseRadixInteger(digits, radix).value_or(immediate(0));
}

lhRef Scanner::readUninternedSymbol() {
  const std::string token = readToken();
  if (token.empty()) lhSignalError("expecting a symbol after #:");
  return lhNewSymbol(toLisp(token));
}

lhRef Scanner::readMarker() {
  const std::string token = readToken();
  if (token.empty()) lhSignalError("expecting symbol after '#!'");
  if (token == "TRUE") return lhTrueObject;
  if (token == "FALSE" || token == "NULL") return kNil;
  return lhInternName("#!" + token);
}

lhRef Scanner::readBoolean(int first) {
  // Put back so that the whole word is judged: #t passes, #true does not.
  unget(first);
  const std::string token = readToken();
  if (token.empty()) lhSignalErrorValue("unexpected character after '#'", lhNewCharacter(first));
  if (token != "T" && token != "F") {
    lhSignalErrorValue("unexpected symbol after '#'", toLisp(token));
  }
  return lhBoolean(token == "T");
}

int Scanner::readCharOrFail() {
  const int character = get();
  if (character == kEndOfInput) lhUnexpectedEof();
  return character;
}

int Scanner::readEscape() {
  const int first = readCharOrFail();
  for (const StringEscape& escape : kStringEscapes) {
    if (escape.isRead && escape.letter == first) return escape.byte;
  }
  // An octal escape has exactly three digits: \101 is (1 * 8 + 0) * 8 + 1 = 65. A character that
  // is neither in the table nor an octal digit stands for itself.
  const auto high = digitValue(first, kOctal);
  if (!high) return first;
  const auto middle = digitValue(readCharOrFail(), kOctal);
  const auto low = middle ? digitValue(readCharOrFail(), kOctal) : std::nullopt;
  if (!low) lhSignalError("invalid octal digit");
  return (*high * kOctal + *middle) * kOctal + *low;
}

std::string Scanner::readToken() {
  std::string token;
  while (true) {
    const int character = get();
    const lhRef syntax = charClass(character);
    // Both classes continue a token; white space, a terminating macro or a character without an
    // entry ends it.
    if (syntax != lhSymbols.constituent && syntax != lhSymbols.nonTerminatingMacro) {
      unget(character);
      return token;
    }
    addToToken(token, character);
  }
}
