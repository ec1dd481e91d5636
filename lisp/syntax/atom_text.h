// The printed forms of the values that hold nothing else to print.
#pragma once

#include <string>

#include "lisp/memory/value.h"

enum class lhPrintStyle { kDisplay, kWrite, kExact };

// Of anything but a pair, a vector, an object or a foreign pointer. It makes no Lisp value.
std::string lhAtomText(lhRef atom, lhPrintStyle style);

// The error of the exact style.
[[noreturn]] void lhNotReadable(lhRef value);
