/*
 * Drops control stack frames one by one until the target catch frame is on top, then restores the
 * machine from it and delivers the values. A protection met on the way suspends this: the target
 * and the values are set aside in an unwind frame, the cleanup is called, and resuming that frame
 * takes up the dropping again. A return frame marks where native code entered the machine, so
 * there the unwinding either goes on as a C++ exception or ends as a failed execution.
 */
#include "lisp/machine/unwinding.h"

#include "lisp/machine/calls.h"
#include "lisp/machine/environments.h"
#include "lisp/machine/errors.h"
#include "lisp/machine/execute.h"
#include "lisp/machine/inspection.h"
#include "lisp/memory/symbols.h"

namespace {

lhRef* nextOuterCatch(lhRef* frame) { return placeOf(lhFrame{frame}.as<CatchFrame>().previous); }

void unlinkCatch() { lhCatchChain = nextOuterCatch(lhControlStackPtr); }

void resumeCatch() {
  // Unlinking reads the catch frame at the top of the control stack, so it must come before the
  // pop.
  unlinkCatch();
  const auto frame = lhPopFrame<CatchFrame>();
  lhValueStackPtr = placeOf(frame.valueStack);
  lhFunctionReg = frame.function;
  lhProgramCounter = immediateValue(frame.pc);
  lhEnvReg = forwarded(frame.environment);
}

// Puts the unwinding aside in a frame of its own, and has the loop call the cleanup procedure.
void startCleanup(lhRef* target, std::span<const lhRef> values) {
  const auto frame = lhPopFrame<ProtectFrame>();
  lhValueStackPtr = placeOf(frame.valueStack);
  lhEnvReg = forwarded(frame.environment);
  lhPushAll(values);
  lhPushFrame(lhUnwindFrameKind, UnwindFrame{positionWord(target), immediate(std::ssize(values)),
                                             positionWord(lhValueStackPtr)});
  lhCallNext(frame.cleanup, {});
}

bool isInReach(const lhRef* catchFrame) {
  lhRef* frame = lhCatchChain;
  while (frame && frame != catchFrame) frame = nextOuterCatch(frame);
  return frame != nullptr;
}

void resumeUnwinding() {
  // What the cleanup itself returned is ignored; the values set aside in the frame travel on.
  const auto frame = lhPopFrame<UnwindFrame>();
  lhRef* const target = placeOf(frame.target);
  // A continuation can bring a cleanup back to life after its catch has gone.
  if (target && !isInReach(target)) lhSignalError("no target for throw");
  lhUnwindTo(target, {placeOf(frame.values), static_cast<size_t>(immediateValue(frame.count))});
}

}  // namespace

constinit const lhFrameKind lhCatchFrameKind = {"Catch:tag,catch,sp,fun,pc,env",
                                                kFrameWords<CatchFrame>, resumeCatch, unlinkCatch};
constinit const lhFrameKind lhProtectFrameKind = {
    "Unwind-protect:cleanup,sp,env", kFrameWords<ProtectFrame>, [] { lhPopFrame<ProtectFrame>(); }};
// Having no unwind hook, this frame is just dropped when a throw leaves the cleanup, and the older
// unwinding is forgotten.
constinit const lhFrameKind lhUnwindFrameKind = {"Unwind:target,argc", kFrameWords<UnwindFrame>,
                                                 resumeUnwinding, nullptr, lhPrintUnwindFrame};

// Tags match by identity, so two equal strings are different tags.
lhRef* lhFindCatchFrame(lhRef tag) {
  lhRef* frame = lhCatchChain;
  while (frame && lhFrame{frame}.as<CatchFrame>().tag != tag) frame = nextOuterCatch(frame);
  return frame;
}

void lhUnwindTo(lhRef* target, std::span<const lhRef> values) {
  lhNextStep = nullptr;
  // A null target never equals the stack pointer, so such an unwinding runs on to a return frame.
  while (lhControlStackPtr != target) {
    const lhFrame frame = lhTopFrame();
    if (frame.is(lhProtectFrameKind)) return startCleanup(target, values);
    if (frame.is(lhReturnFrameKind)) {
      if (target) throw lhUnwinding{target, {values.begin(), values.end()}};
      lhArgCount = kExecutionFailed;
      return frame.kind().resume();
    }
    if (frame.kind().unwind) frame.kind().unwind();
    lhControlStackPtr = frame.start();
  }
  // The values are set afterwards because this moves the value stack pointer, and several values
  // are left just below it.
  resumeCatch();
  lhSetValues(values);
}

void lhThrow(lhRef tag, std::span<const lhRef> values) {
  lhRef* const target = lhFindCatchFrame(tag);
  if (!target) lhSignalErrorValue("no target for throw", tag);
  lhUnwindTo(target, values);
}

void lhThrowError(lhRef value) {
  if (lhRef* const target = lhFindCatchFrame(lhSymbols.error)) throw lhUnwinding{target, {value}};
  lhJumpToErrorTarget();
}

void lhJumpToErrorTarget() { throw lhUnwinding{}; }
