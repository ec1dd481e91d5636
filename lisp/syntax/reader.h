// Text as values.
#pragma once

#include <optional>

#include "lisp/memory/value.h"

// The next datum, or nothing at the end of input.
std::optional<lhRef> lhReadDatum(lhRef port);

// The data up to the delimiter.
lhRef lhReadDelimitedList(lhRef port, int delimiter);

// The built-in read macros. Like any other, each is called with a port and the character that
// selected it, and returns a datum or no values.
void lhQuoteMacro();
void lhDoubleQuoteMacro();
void lhBackquoteMacro();
void lhCommaMacro();
void lhLeftParenMacro();
void lhRightParenMacro();
void lhSemicolonMacro();
void lhHashMacro();
