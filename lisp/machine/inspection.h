// Looking at the stacks. All listings go to *ERROR-OUTPUT*.
#pragma once

#include <cstdint>
#include <optional>

#include "lisp/machine/args.h"
#include "lisp/machine/frames.h"

// Each lists at most `count` items, from the top.
void lhShowControlStack(int32_t count);
void lhShowValueStack(int32_t count);
void lhPrintBacktrace(int32_t count);

void lhPrintCodeFrame(const lhFrame& frame);
void lhPrintEnvironmentFrame(const lhFrame& frame);
void lhPrintUnwindFrame(const lhFrame& frame);

// The code that the innermost call will return to; NIL if there is none.
lhRef lhInnermostCaller();

// The present top of the control stack as a Lisp value, and such a value as an argument. The place
// is only ever compared, so it does no harm when it is out of date.
lhRef lhNewStackPointer();
const void* lhNextStackPointerArg(Args& args);

struct lhCall {
  lhRef function;
  lhRef environment;  // on the heap
};
// Index 0 is the call that was running at the stack pointer, 1 its caller, and so on.
std::optional<lhCall> lhFindCall(const void* stackPointer, int32_t index);
