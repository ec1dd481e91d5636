/*
 * Turns an error into a printed report and then leaves by a throw or a jump to the innermost
 * target. Ordinary errors print, run the Lisp handler and throw to ERROR; aborts print and jump at
 * once. The report and the handler both read `lhFunctionReg`, so it must still name the function
 * that failed.
 */
#include "lisp/machine/errors.h"

#include <string>

#include "lisp/machine/environments.h"
#include "lisp/machine/execute.h"
#include "lisp/machine/inspection.h"
#include "lisp/machine/unwinding.h"
#include "lisp/memory/makers.h"
#include "lisp/memory/packages.h"
#include "lisp/ports/host_hooks.h"
#include "lisp/syntax/ascii.h"
#include "lisp/syntax/printer.h"

namespace {

// Printing a report can fail in its turn: *ERROR-OUTPUT* may be no port, or a value's PRINT method
// may be what failed. This many reports may be under way at once.
constexpr int kMaxNestedReports = 2;

// Counts by lifetime, so the count also falls when an exception cuts a report short.
class ReportInProgress {
 public:
  ReportInProgress() { ++count_; }
  ~ReportInProgress() { --count_; }
  // The count includes the asking report: the first two print normally and a third is too deep.
  bool isTooDeep() const { return count_ > kMaxNestedReports; }

 private:
  static inline int count_ = 0;
};

void printMessage(lhRef port, std::string_view message, const RootedVector& values) {
  auto next = values.begin();
  // Directives beyond the last value print NIL, and values beyond the last directive are ignored.
  const auto nextValue = [&] { return next == values.end() ? kNil : *next++; };
  // A newline does not count as indentation, so skipping stays within one line.
  const auto isIndentation = [&](size_t at) {
    return at < message.size() && message[at] != '\n' && isBlank(message[at]);
  };
  for (size_t i = 0; i < message.size(); ++i) {
    // A tilde that ends the message has no directive after it and is printed as it stands.
    if (message[i] != '~' || i + 1 == message.size()) {
      lhPutC(port, static_cast<uint8_t>(message[i]));
      continue;
    }
    switch (const char directive = message[++i]) {
      case 'A':
      case 'a': lhDisplay(nextValue(), port); break;
      case 'S':
      case 's': lhWrite(nextValue(), port); break;
      case '%': lhNewline(port); break;
      case '~': lhPutC(port, '~'); break;
      case '\n':
        while (isIndentation(i + 1)) ++i;
        break;
      // This raises a second error inside the first report, which therefore counts as nested.
      default: lhSignalErrorValue("unknown format directive", lhNewCharacter(directive));
    }
  }
}

void lhPrintErrorReport(std::string_view prefix, const std::string& message,
                        const RootedVector& values) {
  // Must come before the depth check, which counts this report too. When the check fails, the
  // plain message goes to the console with its directives unexpanded, and the jump skips the
  // caller's handler.
  const ReportInProgress report;
  if (report.isTooDeep() || !lhSymbols.errorOutput) {
    // The console needs nothing of the workspace.
    lhHostWriteConsoleText(std::string(prefix) + message);
    lhJumpToErrorTarget();
  }
  const Root port = lhStandardErrorPort();
  lhPollBreakKeys();
  lhFlushStandardInput();
  lhPutString(port, prefix);
  printMessage(port, message, values);
  lhPrintErrorContext(lhFunctionReg);
}

// Tildes in the text are doubled so that they print as themselves: "a~b" becomes "a~~b - ~S",
// where only the last directive takes the value.
std::string followedByValue(std::string_view text) {
  std::string message;
  for (const char character : text) message.append(character == '~' ? 2 : 1, character);
  return message + " - ~S";
}

}  // namespace

void lhSignalError(std::string_view message, std::initializer_list<lhRef> values) {
  lhPrintErrorReport("\nError: ", std::string(message), values);
  lhInvokeErrorHandler();
}

void lhSignalErrorValue(std::string_view message, lhRef value) {
  lhSignalError(followedByValue(message), {value});
}

void lhSignalAbort(std::string_view message, std::initializer_list<lhRef> values) {
  lhPrintErrorReport("\nAbort: ", std::string(message), values);
  lhJumpToErrorTarget();
}

void lhSignalAbortValue(std::string_view message, lhRef value) {
  lhSignalAbort(followedByValue(message), {value});
}

void lhFatalStop(std::string_view text) {
  lhHostReportFatal(std::string(text).c_str());
  lhHostRequestExit(1);
  lhJumpToErrorTarget();
}

void lhTooFewArguments() { lhSignalError("too few arguments"); }
void lhTooManyArguments() { lhSignalError("too many arguments"); }
void lhIncorrectType(lhRef value) { lhSignalErrorValue("incorrect type", value); }
void lhBadFunctionType(lhRef value) { lhSignalErrorValue("bad function type", value); }
void lhValueStackOverflow() { lhSignalAbort("value stack overflow"); }
void lhControlStackOverflow() { lhSignalAbort("control stack overflow"); }

void lhPrintErrorContext(lhRef function) {
  if (function) {
    lhErrPutStr("\nhappened in: ");
    lhErrPrint(function);
  }
  // The value is also the number passed on: 5 asks for a backtrace of 5, while NIL or another
  // non-fixnum prints no call stack.
  if (const lhRef depth = symbolValue(lhSymbols.backtrace); isFixnum(depth)) {
    const int32_t count = fixnumValue(depth);
    lhErrPutStr("\ncall stack:");
    lhPrintBacktrace(count);
  }
}

void lhInvokeErrorHandler() {
  const lhRef name = lhFindSymbol("*ERROR-HANDLER*", lhCurrentPackage());
  // A handler that is missing, unbound or NIL is passed over, and the error is thrown directly.
  if (name && symbolValue(name) && isBound(name)) {
    // The handler may keep the environment after the stack frames are gone, so it is given the
    // heap copy.
    const lhRef environment = lhSaveCurrentEnvironment();
    const lhRef arguments[] = {lhFunctionReg, environment, lhNewStackPointer()};
    // An error that ends the handler ends nothing else: this one is still to be thrown.
    lhExecute({}, symbolValue(name), arguments);
  }
  lhThrowError(lhSymbols.error);
}

void lhThrowReset() { lhThrowError(lhInternName("RESET")); }
void lhThrowCleanup() { lhThrowError(lhInternName("CLEANUP")); }
