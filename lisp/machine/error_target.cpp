/*
 * Saves the registers and stack tops when native code starts to wait for Lisp, and puts them back
 * on destruction. Targets must end in the reverse order of their making, as each makes its `outer`
 * the innermost again.
 */
#include "lisp/machine/error_target.h"

#include "lisp/machine/environments.h"
#include "lisp/machine/registers.h"

lhErrorTarget::lhErrorTarget(Kind ofKind)
    : kind(ofKind),
      outer(lhErrorTargetChain),
      depth(outer ? outer->depth + 1 : 0),
      valueStack(lhValueStackPtr),
      controlStack(lhControlStackPtr),
      catchChain(lhCatchChain),
      value_(lhValueReg),
      function_(lhFunctionReg),
      environment_(lhEnvReg),
      argCount_(lhArgCount),
      programCounter_(lhProgramCounter),
      nextStep_(lhNextStep) {
  lhErrorTargetChain = this;
  // Throws from behind a barrier must find no catch frame outside it.
  if (kind == Kind::kBarrier) lhCatchChain = nullptr;
}

lhErrorTarget::~lhErrorTarget() {
  lhErrorTargetChain = outer;
  if (outer) {
    lhValueStackPtr = valueStack;
    lhControlStackPtr = controlStack;
  } else {
    // Both were empty, but may be another workspace's by now.
    lhResetStacks();
  }
  lhCatchChain = catchChain;
  lhValueReg = value_;
  lhFunctionReg = function_;
  // The environment may have moved to the heap meanwhile, leaving only a forwarding cell on the
  // stack.
  lhEnvReg = forwarded(environment_);
  lhArgCount = argCount_;
  lhProgramCounter = programCounter_;
  lhNextStep = nextStep_;
}
