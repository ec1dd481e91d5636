// Checks on code that did not come from the compiler.
#pragma once

#include <cstdint>
#include <span>

#include "lisp/memory/value.h"

// Whether the machine can run these bytes without leaving its memory: every reachable instruction
// whole, every operand and target in range, the stacks used in a disciplined way. `isSymbolLiteral`
// has an entry for each element of the code object. It needs no workspace, so that an image can be
// checked before the running one is given up.
bool lhVerifyBytecode(std::span<const uint8_t> bytes, std::span<const bool> isSymbolLiteral);

// The same for a code object (not for those among its literals), whose name must also be a symbol
// or NIL.
bool lhVerifyCode(lhRef code);
