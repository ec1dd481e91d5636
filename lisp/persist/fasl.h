// Compiled procedures as text. A text is a series of code records, each a procedure of no
// arguments:
//
//   C name (argument...)
//   literal-count byte-count
//   12 00 04 03 0d
//
// and then the literals: each a code record, or "D" and a datum.
#pragma once

#include <string_view>

#include "lisp/memory/value.h"

// A literal that would not read back, a procedure for example, is an error.
void lhFaslWriteCode(lhRef port, lhRef code);

// A closure of the next record, or the EOF object. Code that the machine could not run safely is an
// error.
lhRef lhFaslReadProcedure(lhRef port);

// Runs each procedure in turn. An error in one is reported and the next is run; an error in the
// text itself is raised.
void lhRunFaslProcedures(lhRef port);
// The same for a text. Returns the EOF object.
lhRef lhLoadFaslText(std::string_view text);
