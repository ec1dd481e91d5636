// The chain of native frames that are waiting for Lisp.
#pragma once

#include "lisp/machine/frames.h"
#include "lisp/memory/root.h"

class lhErrorTarget;
inline lhErrorTarget* lhErrorTargetChain = nullptr;  // the innermost

// Where an error that no catch takes comes to an end. However it is left, the registers and both
// stacks are put back as they were when it was made.
class lhErrorTarget {
 public:
  enum class Kind {
    kRun,      // a run of the machine, which throws and continuations may leave
    kBarrier,  // a host's entry, which nothing may: there can be foreign frames beneath it
  };

  explicit lhErrorTarget(Kind ofKind);
  ~lhErrorTarget();
  lhErrorTarget(const lhErrorTarget&) = delete;
  lhErrorTarget& operator=(const lhErrorTarget&) = delete;

  const Kind kind;
  lhErrorTarget* const outer;
  const int depth;
  // The machine's state from outside.
  lhRef* const valueStack;
  lhRef* const controlStack;
  lhRef* const catchChain;

 private:
  const Root value_;
  const Root function_;
  const Root environment_;
  const int32_t argCount_;
  const int32_t programCounter_;
  void (*const nextStep_)();
};
