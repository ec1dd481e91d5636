// Raising and reporting errors.
//
// A message is plain text with these directives: ~A displays the next value, ~S writes it, ~% is a
// newline, ~~ a tilde, and a tilde at the end of a line skips the next line's indentation.
#pragma once

#include <initializer_list>
#include <string_view>

#include "lisp/memory/value.h"

// Reports, calls *ERROR-HANDLER*, and leaves for a catch of ERROR or the innermost native entry.
// It leaves by an exception, so destructors run.
[[noreturn]] void lhSignalError(std::string_view message, std::initializer_list<lhRef> values = {});
// "message - value"
[[noreturn]] void lhSignalErrorValue(std::string_view message, lhRef value);

// For exhausted memory and stacks: reports and leaves for the innermost native entry, past the
// handler and every catch.
[[noreturn]] void lhSignalAbort(std::string_view message, std::initializer_list<lhRef> values = {});
[[noreturn]] void lhSignalAbortValue(std::string_view message, lhRef value);

// Tells the host and asks it to exit. If it does not, leaves like an abort.
[[noreturn]] void lhFatalStop(std::string_view text);

[[noreturn]] void lhTooFewArguments();
[[noreturn]] void lhTooManyArguments();
[[noreturn]] void lhIncorrectType(lhRef value);
[[noreturn]] void lhBadFunctionType(lhRef value);

// The end of a report: "happened in:", and the call stack if *BACKTRACE* asks for it.
void lhPrintErrorContext(lhRef function);
// What follows a report.
[[noreturn]] void lhInvokeErrorHandler();

// Throw the symbols RESET and CLEANUP to the tag ERROR.
[[noreturn]] void lhThrowReset();
[[noreturn]] void lhThrowCleanup();
