// First-class continuations: copies of both stacks.
//
// The copy reaches down to the bottom of the current run of the machine; what is below belongs to
// native frames, which cannot be copied. Frames name each other by address, so it can be put back
// only in a run that starts where its own did.
#pragma once

#include <span>

#include "lisp/memory/root.h"

class lhErrorTarget;

lhRef lhCaptureContinuation();

// Returns the value to the continuation's top frame.
void lhRestoreContinuation(lhRef continuation, lhRef value);

// The exception that takes a continuation out to the run in which it can be restored.
struct lhContinuationJump {
  const lhErrorTarget* run;
  Root continuation;
  Root value;
};

std::span<lhRef> savedValueStack(lhRef continuation);
std::span<lhRef> savedControlStack(lhRef continuation);
