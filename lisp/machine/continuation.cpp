#include "lisp/machine/continuation.h"

#include <algorithm>

#include "lisp/machine/calls.h"
#include "lisp/machine/environments.h"
#include "lisp/machine/error_target.h"
#include "lisp/machine/errors.h"
#include "lisp/memory/makers.h"

namespace {

// The elements before the saved words.
enum Header { kValueWords, kValueStackBottom, kControlStackBottom, kHeaderSize };

// The innermost run that starts where the continuation's did, unless a barrier is in the way.
const lhErrorTarget* runFor(lhRef continuation) {
  const std::span<const lhRef> header = elements(continuation);
  for (const lhErrorTarget* run = lhErrorTargetChain; run && run->kind == lhErrorTarget::Kind::kRun;
       run = run->outer) {
    if (positionWord(run->valueStack) == header[kValueStackBottom] &&
        positionWord(run->controlStack) == header[kControlStackBottom]) {
      return run;
    }
  }
  return nullptr;
}

// Chains the run's own catch frames, and behind them those that it can see from outside.
void relinkCatchFrames(const lhErrorTarget& run) {
  lhRef first;
  lhRef* link = &first;
  for (const lhFrame frame : FramesOf({run.controlStack, lhControlStackPtr})) {
    if (!frame.is(lhCatchFrameKind)) continue;
    *link = positionWord(frame.end);
    link = &frame.as<CatchFrame>().previous;
  }
  *link = positionWord(run.catchChain);
  lhCatchChain = placeOf(first);
}

}  // namespace

std::span<lhRef> savedValueStack(lhRef continuation) {
  return elements(continuation)
      .subspan(kHeaderSize, immediateValue(elements(continuation)[kValueWords]));
}

std::span<lhRef> savedControlStack(lhRef continuation) {
  return elements(continuation).subspan(kHeaderSize + savedValueStack(continuation).size());
}

lhRef lhCaptureContinuation() {
  // Variables must be shared with the copy, not duplicated in it.
  lhSaveAllEnvironments();

  const lhErrorTarget& run = *lhErrorTargetChain;
  const std::span values(lhValueStackPtr, run.valueStack);
  const std::span frames(run.controlStack, lhControlStackPtr);
  const lhRef continuation =
      lhNewContinuation(static_cast<int32_t>(kHeaderSize + values.size() + frames.size()));
  elements(continuation)[kValueWords] = immediate(std::ssize(values));
  elements(continuation)[kValueStackBottom] = positionWord(run.valueStack);
  elements(continuation)[kControlStackBottom] = positionWord(run.controlStack);
  std::copy(values.begin(), values.end(), savedValueStack(continuation).begin());
  std::copy(frames.begin(), frames.end(), savedControlStack(continuation).begin());
  return continuation;
}

void lhRestoreContinuation(lhRef continuation, lhRef value) {
  const lhErrorTarget* run = runFor(continuation);
  if (!run) lhSignalErrorValue("continuation is out of reach", continuation);
  if (run != lhErrorTargetChain) throw lhContinuationJump{run, continuation, value};

  const std::span values = savedValueStack(continuation);
  const std::span frames = savedControlStack(continuation);
  lhValueStackPtr = std::copy_backward(values.begin(), values.end(), run->valueStack);
  lhControlStackPtr = std::copy(frames.begin(), frames.end(), run->controlStack);
  relinkCatchFrames(*run);
  lhEnvReg = kNil;  // it may have named a cell in the words just overwritten
  lhNextStep = nullptr;
  lhFinishWith(value);
}
