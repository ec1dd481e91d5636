// Values as text. The printer keeps its arguments alive, and uses neither Lisp stack, so that it
// can report their overflow.
#pragma once

#include <string>

#include "lisp/memory/root.h"
#include "lisp/ports/port.h"

// The most elements of a list, and the deepest nesting of lists, that are printed. Negative for no
// limit; data that contains itself is then cut short with "..." where it begins to repeat.
inline int32_t lhPrintBreadth = -1;
inline int32_t lhPrintDepth = -1;

// So that the reader can read it back, where that is possible.
void lhWrite(lhRef value, lhRef port);
// For people: strings and characters as they are.
void lhDisplay(lhRef value, lhRef port);
// As `lhWrite`, but whole, whatever the limits and format variables say, and with numbers and
// strings in forms that lose nothing. What has no such form is an error.
void lhWriteExactly(lhRef value, lhRef port);

// How many characters would be printed.
int32_t lhWriteSize(lhRef value);
int32_t lhDisplaySize(lhRef value);

// The text, then the value as `lhWrite` writes it.
void lhWriteAfter(lhRef port, std::string_view text, const Root& value);

inline void lhStdPrint(lhRef value) { lhWrite(value, lhStandardOutputPort()); }
inline void lhErrPrint(lhRef value) { lhWrite(value, lhStandardErrorPort()); }

// The low 32 bits of an address, in lower-case hexadecimal.
std::string lhFormatAddress(const void* address);
