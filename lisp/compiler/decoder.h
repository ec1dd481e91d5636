// Bytecode as a listing.
#pragma once

#include <cstdint>

#include "lisp/memory/value.h"

// The environment gives the variables their names.
void lhDecodeProcedure(lhRef port, lhRef code, lhRef environment);
// Prints one line and returns the instruction's length.
int32_t lhDecodeInstruction(lhRef port, lhRef code, int32_t offset, lhRef environment);
