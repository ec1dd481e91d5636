// Values as text. The printer keeps its arguments alive, and uses neither Lisp stack, so that it
// can report their overflow.
#pragma once

#include <string>

#include "lisp/ports/port.h"

// So that the reader can read it back, where that is possible.
void lhWrite(lhRef value, lhRef port);
// For people: strings and characters as they are.
void lhDisplay(lhRef value, lhRef port);

inline void lhStdPrint(lhRef value) { lhWrite(value, lhStandardOutputPort()); }
inline void lhErrPrint(lhRef value) { lhWrite(value, lhStandardErrorPort()); }

// The low 32 bits of an address, in lower-case hexadecimal.
std::string lhFormatAddress(const void* address);
