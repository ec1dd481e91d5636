/*
 * Gives the printed form of a value that is a single item, in one of several styles. `lhAtomText`
 * picks the helper by type: symbols, numbers, strings and characters have a text of their own, and
 * whatever is left gets a `#<...>` form with a name or an address. The exact style is for output
 * that must read back, so it signals an error instead of producing such a form. Symbol texts also
 * depend on the current package and the print case variable, so the same symbol may print
 * differently at different times.
 */
#include "lisp/syntax/atom_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "lisp/memory/packages.h"
#include "lisp/syntax/ascii.h"
#include "lisp/syntax/escapes.h"
#include "lisp/syntax/numbers.h"
#include "lisp/syntax/printer.h"

namespace {

using enum lhPrintStyle;

std::string printName(lhRef symbol) { return std::string(stringView(symbolName(symbol))); }

// The % accessors can put anything where a package's names belong.
std::string packageName(lhRef package) {
  const lhRef names = packageNames(package);
  return isCons(names) && isString(car(names)) ? std::string(stringView(car(names))) : "";
}

std::string packagePrefix(lhRef symbol) {
  // The order matters: a symbol without a home or in the keyword package is settled before the
  // current package is asked.
  const lhRef home = symbolPackage(symbol);
  if (!home) return "#:";
  if (home == lhKeywordPackage) return ":";
  if (lhSymbolAccessible(symbol, lhCurrentPackage())) return "";
  lhSymbolStatus status = lhSymbolStatus::kNone;
  // Called just for the status: an internal FOO of package BAR, seen from where it is not
  // accessible, becomes `BAR::FOO`, and with any other status `BAR:FOO`.
  lhFindSymbol(printName(symbol), home, &status);
  return packageName(home) + (status == lhSymbolStatus::kInternal ? "::" : ":");
}

std::string symbolText(lhRef symbol) {
  std::string text = packagePrefix(symbol) + printName(symbol);
  // Everything but the downcase symbol means upper case. The prefix is converted along with the
  // name.
  const auto convert =
      symbolValue(lhSymbols.printCase) == lhSymbols.downcase ? lowerCase : upperCase;
  for (char& character : text) character = static_cast<char>(convert(character));
  return text;
}

std::string escaped(char byte, lhPrintStyle style) {
  for (const StringEscape& escape : kStringEscapes) {
    // In the exact style an escape must also be one that is read.
    if (escape.byte == byte && escape.isWritten && (escape.isRead || style != kExact)) {
      return {'\\', escape.letter};
    }
  }
  // Without the cast, bytes above 127 would be negative where char is signed, and be taken for
  // control characters.
  if (static_cast<unsigned char>(byte) >= ' ') return {byte};
  // Bytes here are below 32, so the first of the three octal digits is 0: 27 becomes `\033`.
  return {'\\', '0', static_cast<char>('0' + byte / 8), static_cast<char>('0' + byte % 8)};
}

std::string quotedString(lhRef string, lhPrintStyle style) {
  std::string text = "\"";
  for (const char byte : stringView(string)) text += escaped(byte, style);
  return text + '"';
}

std::string characterText(int code, lhPrintStyle style) {
  const std::string itself(1, static_cast<char>(code));
  if (style == kDisplay) return itself;
  for (const CharacterName& name : kCharacterNames) {
    if (name.code == code) return "#\\" + std::string(name.written);
  }
  return "#\\" + itself;
}

std::string flonumText(lhRef flonum, lhPrintStyle style) {
  const double x = flonumValue(flonum);
  if (style != kExact) return lhFormatFlonum(x);
  // A NaN is refused in the exact style alone; the others print it.
  if (std::isnan(x)) lhNotReadable(flonum);
  return lhFormatFlonumExactly(x);
}

std::string named(const std::string& kind, const std::string& name) {
  return "#<" + kind + " " + name + ">";
}

std::string opaque(const std::string& kind, lhRef cell) {
  return named(kind, "#x" + lhFormatAddress(cell));
}

std::string codeText(const std::string& kind, lhRef code) {
  const lhRef name = codeName(code);
  return name ? named(kind, printName(name)) : opaque(kind, code);
}

std::string freeCellText(lhRef cell) {
  const auto former = static_cast<size_t>(cell->free.formerType);
  const std::string_view name = lhTypeName(former);
  return named("Free", "#" + lhFormatAddress(cell) + " was " +
                           (name.empty() ? "unknown type (" + std::to_string(former) + ")"
                                         : std::string(name)));
}

std::string unreadableText(lhRef cell) {
  using enum lhType;
  switch (cell->type) {
    case kClosure: return codeText("Procedure", closureCode(cell));
    case kCode: return codeText("Code", cell);
    case kSubr: return named("Subr", cell->primitive.name);
    case kXSubr: return named("XSubr", cell->primitive.name);
    case kFileStream:
      // The two addresses are the cell's and the file's; a closed stream shows 0 for the latter.
      return named("File-stream",
                   "#x" + lhFormatAddress(cell) + ":" + lhFormatAddress(cell->stream.file));
    case kStringStream: return opaque("Unnamed-stream", cell);
    case kObjectStream: return opaque("Object-stream", cell);
    case kContinuation: return opaque("Escape-procedure", cell);
    case kPromise: return opaque(promiseClosure(cell) ? "Promise" : "Forced-promise", cell);
    case kEnv: return opaque("Environment", cell);
    case kStackEnv: return opaque("Stack-environment", cell);
    case kMovedStackEnv: return opaque("Moved-stack-environment", cell);
    case kMethodEnv: return opaque("Method-environment", cell);
    case kStackMethodEnv: return opaque("Stack-method-environment", cell);
    case kPackage: return named("Package", packageName(cell));
    case kTable: return opaque("Table", cell);
    case kFree: return freeCellText(cell);
    default: return opaque("Foo", cell);
  }
}

}  // namespace

std::string lhAtomText(lhRef atom, lhPrintStyle style) {
  // NIL is settled before its type is asked.
  if (!atom) return "()";
  switch (typeOf(atom)) {
    case lhType::kSymbol: return symbolText(atom);
    case lhType::kFixnum:
      return style == kExact ? std::to_string(fixnumValue(atom))
                             : lhFormatFixnum(fixnumValue(atom));
    case lhType::kFlonum: return flonumText(atom, style);
    case lhType::kString:
      return style == kDisplay ? std::string(stringView(atom)) : quotedString(atom, style);
    case lhType::kCharacter: return characterText(characterCode(atom), style);
    default:
      if (style == kExact) lhNotReadable(atom);
      return unreadableText(atom);
  }
}

void lhNotReadable(lhRef value) { lhSignalErrorValue("value would not read back", value); }

std::string lhFormatAddress(const void* address) {
  // Only the low 32 bits are kept, so eight digits are enough and 0x100000010 gives `10`;
  // addresses 4 GiB apart look alike.
  const auto low = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address));
  std::array<char, 2 * sizeof low> digits;
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), low, 16).ptr};
}
