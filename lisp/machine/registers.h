// The machine's registers. While bytecode runs they live in the loop's locals, and they are
// written back before any native code can look.
#pragma once

#include <cstdint>

#include "lisp/memory/value.h"

// The last value, the first of several, or the procedure about to be applied.
inline lhRef lhValueReg = kNil;

// Before a call, the number of arguments on the value stack, the first on top. After a return, the
// number of values; when there are several they are "pending": they lie just below the top of the
// value stack, the first lowest, where the next push overwrites them.
inline int32_t lhArgCount = 0;

// The running code object, or the cell of the running primitive.
inline lhRef lhFunctionReg = kNil;
inline lhRef lhEnvReg = kNil;

// An offset into the running code's bytes, since they move in every collection.
inline int32_t lhProgramCounter = 0;

// Native work to do before the next instruction. Primitives call Lisp by leaving `lhApply` here
// and returning, so that Lisp recursion never deepens the native stack.
inline void (*lhNextStep)() = nullptr;

inline bool lhTraceFlag = false;
