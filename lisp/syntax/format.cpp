/*
 * Copies a control string to a port and prints values in place of its directives. `lhFormat` eats
 * a view of the text from the front, while `takeValue` eats the span of values in step, so each
 * shows what is still to come. Values left over at the end are ignored.
 */
#include "lisp/syntax/format.h"

#include <algorithm>

#include "lisp/memory/makers.h"
#include "lisp/syntax/ascii.h"
#include "lisp/syntax/numbers.h"
#include "lisp/syntax/printer.h"

namespace {

lhRef takeValue(std::span<const lhRef>& values) {
  if (values.empty()) lhTooFewArguments();
  const lhRef value = values.front();
  values = values.subspan(1);
  return value;
}

void skipAny(std::string_view& text, std::string_view set) {
  text.remove_prefix(std::min(text.find_first_not_of(set), text.size()));
}

// Takes what follows a tilde. One that the end of the text cuts short is the directive NUL.
unsigned char takeDirective(std::string_view& text) {
  // The order is fixed: "~@5A" reads as ~A, but in "~5@A" the at sign itself becomes the
  // directive, which is an error.
  if (text.starts_with('@')) text.remove_prefix(1);
  skipAny(text, "0123456789");
  if (text.empty()) return '\0';
  const char directive = text.front();
  text.remove_prefix(1);
  return static_cast<unsigned char>(directive);
}

void displayInHex(lhRef value, lhRef port) {
  isFixnum(value) ? lhPutString(port, lhFormatHex(fixnumValue(value))) : lhDisplay(value, port);
}

}  // namespace

void lhFormat(lhRef port, lhRef control, std::span<const lhRef> values) {
  if (!isString(control)) lhIncorrectType(control);
  const Root keep = port;
  // Printing a value can run Lisp code, so the loop reads from a copy and not from Lisp memory.
  const std::string copy(stringView(control));
  std::string_view text = copy;
  while (true) {
    const size_t tilde = text.find('~');
    // A tilde that ends the text is printed as it is.
    if (tilde == std::string_view::npos || tilde + 1 == text.size()) return lhPutString(port, text);
    lhPutString(port, text.substr(0, tilde));
    text.remove_prefix(tilde + 1);
    switch (const int directive = takeDirective(text); upperCase(directive)) {
      case 'A': lhDisplay(takeValue(values), port); break;
      case 'S': lhWrite(takeValue(values), port); break;
      case 'X': displayInHex(takeValue(values), port); break;
      case '%': lhNewline(port); break;
      case '&': lhFreshLine(port); break;
      case '~': lhPutC(port, '~'); break;
      case '\n': skipAny(text, " \t\r\v\f"); break;
      default: lhSignalErrorValue("unknown format directive", lhNewCharacter(directive));
    }
  }
}
