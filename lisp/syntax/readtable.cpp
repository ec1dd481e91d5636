/*
 * Fills the table that tells the reader what each character means. White space and constituents
 * get a bare symbol, macros a pair, and "#" a pair with a second table, indexed by the character
 * that follows.
 */
#include "lisp/syntax/readtable.h"

#include "lisp/memory/makers.h"
#include "lisp/memory/packages.h"

namespace {

constexpr int32_t kCharacterCount = 256;

constexpr std::string_view kWhiteSpace = "\t \f\r\n";
// Digits and signs are here too: whether a token is a number is settled after it is read.
constexpr std::string_view kConstituents =
    "!$%&*+-./0123456789:<=>?@[]^_{}~ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kAfterHash = "!\\(:'tTfFbBoOdDxX|";

constexpr struct {
  std::string_view character;
  std::string_view procedure;
} kTerminatingMacros[] = {
    {"'", "%RM-QUOTE"},      {"\"", "%RM-DOUBLE-QUOTE"}, {"`", "%RM-BACKQUOTE"}, {",", "%RM-COMMA"},
    {"(", "%RM-LEFT-PAREN"}, {")", "%RM-RIGHT-PAREN"},   {";", "%RM-SEMICOLON"},
};

void setEach(lhRef table, std::string_view characters, lhRef entry) {
  // Unsigned, so that a character above 127 cannot become a negative index.
  for (const unsigned char character : characters) elements(table)[character] = entry;
}

lhRef valueNamed(std::string_view name) { return symbolValue(lhInternName(name)); }

}  // namespace

void lhInitReadtable() {
  const Root table = lhNewVector(kCharacterCount);
  setEach(table, kWhiteSpace, lhSymbols.whiteSpace);
  setEach(table, kConstituents, lhSymbols.constituent);
  for (const auto& macro : kTerminatingMacros) {
    const lhRef procedure = valueNamed(macro.procedure);
    setEach(table, macro.character, lhNewCons(lhSymbols.terminatingMacro, procedure));
  }
  const Root dispatch = lhNewVector(kCharacterCount);
  setEach(dispatch, kAfterHash, valueNamed("%RM-HASH"));
  // Non-terminating, so a "#" inside a token belongs to it, as in a#b.
  setEach(table, "#", lhNewCons(lhSymbols.nonTerminatingMacro, dispatch));
  symbolValue(lhSymbols.readtable) = table;
}
