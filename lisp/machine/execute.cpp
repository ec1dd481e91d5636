#include "lisp/machine/execute.h"

#include <algorithm>
#include <new>
#include <utility>

#include "lisp/compiler/decoder.h"
#include "lisp/machine/calls.h"
#include "lisp/machine/continuation.h"
#include "lisp/machine/error_target.h"
#include "lisp/machine/instructions.h"
#include "lisp/machine/unwinding.h"
#include "lisp/ports/host_hooks.h"
#include "lisp/ports/port.h"

namespace {

// Each nested run costs native stack, of which a host thread may have only a megabyte.
constexpr int kMaxNativeDepth = 250;

// Set while the workspace is being left.
std::function<void()> replaceWorkspace;

// As the next step, it ends the run.
void halt() { lhNextStep = halt; }

// Whether `lhArgCount` counts values beyond the top of the stack, and not arguments on it.
bool valuesArePending() {
  return lhArgCount > 1 && (lhNextStep ? lhNextStep == lhResumeTopFrame : lhProgramCounter != 0);
}

// For native work between two steps, which may collect or push.
void keepingPendingValues(void (*work)()) {
  const int32_t pending = valuesArePending() ? lhArgCount : 0;
  lhValueStackPtr -= pending;
  work();
  lhValueStackPtr += pending;
}

void poll() {
  if (replaceWorkspace) lhJumpToErrorTarget();
  lhPollCounter = kPollInterval;
  keepingPendingValues(lhPollBreakKeys);
}

void traceInstruction() {
  lhDecodeInstruction(lhStandardOutputPort(), lhFunctionReg, lhProgramCounter, lhEnvReg);
}

void runUntilHalted() {
  while (lhNextStep != halt) {
    if (--lhPollCounter <= 0) poll();
    if (lhNextStep) {
      std::exchange(lhNextStep, nullptr)();
    } else {
      if (lhTraceFlag) keepingPendingValues(traceInstruction);
      lhExecuteInstruction();
    }
    if (!lhNextStep && !lhTraceFlag) lhRunFastPath();
  }
}

void reportExhaustedMemory() { lhHostReportFatal("insufficient memory"); }

// Runs to the end, taking up again whenever control has left native code by an exception.
void runToCompletion(const lhErrorTarget& run) {
  std::function<void()> takeUp;
  for (;;) {
    try {
      if (takeUp) std::exchange(takeUp, {})();
      return runUntilHalted();
    } catch (const lhUnwinding& unwinding) {
      if (unwinding.target && lhTopFrame().is(lhReturnFrameKind)) throw;
      takeUp = [unwinding] { lhUnwindTo(unwinding.target, unwinding.values); };
    } catch (const lhContinuationJump& jump) {
      if (jump.run != &run) throw;
      takeUp = [jump] { lhRestoreContinuation(jump.continuation, jump.value); };
    } catch (const std::bad_alloc&) {
      reportExhaustedMemory();
      takeUp = [] { lhUnwindTo(nullptr, {}); };
    }
  }
}

bool succeedsBehindBarrier(const std::function<void()>& work) {
  const lhErrorTarget barrier(lhErrorTarget::Kind::kBarrier);
  try {
    work();
    return true;
  } catch (const lhUnwinding&) {
    return false;
  } catch (const std::bad_alloc&) {
    reportExhaustedMemory();
    return false;
  }
}

}  // namespace

constinit const lhFrameKind lhReturnFrameKind = {"Return", 1, halt};

int lhExecute(std::span<lhRef> values, lhRef procedure, std::span<const lhRef> arguments) {
  if (lhErrorTargetChain && lhErrorTargetChain->depth >= kMaxNativeDepth) lhControlStackOverflow();
  const lhErrorTarget run(lhErrorTarget::Kind::kRun);
  lhPushAll(arguments);
  lhRequireControlRoom(lhReturnFrameKind.words);
  *lhControlStackPtr++ = markerOf(lhReturnFrameKind);
  lhCallNextWithPushed(procedure, static_cast<int32_t>(arguments.size()));

  runToCompletion(run);

  if (lhArgCount > 1) {
    std::copy_n(lhValueStackPtr - lhArgCount, std::min<size_t>(lhArgCount, values.size()),
                values.begin());
  } else if (!values.empty()) {
    values.front() = lhArgCount == 1 ? lhValueReg : kNil;
  }
  return lhArgCount;
}

int lhInvokeUntrapped(std::span<lhRef> values, lhRef procedure, std::span<const lhRef> arguments) {
  const int count = lhExecute(values, procedure, arguments);
  if (count == kExecutionFailed) lhJumpToErrorTarget();
  return count;
}

lhRef lhInvokeUntrapped(lhRef procedure, std::initializer_list<lhRef> arguments) {
  lhRef value = kNil;
  lhInvokeUntrapped({&value, 1}, procedure, arguments);
  return value;
}

bool lhWithErrorTarget(const std::function<void()>& work) {
  const bool succeeded = succeedsBehindBarrier(work);
  if (!replaceWorkspace) return succeeded;
  if (!lhErrorTargetChain) succeedsBehindBarrier(std::exchange(replaceWorkspace, {}));
  return false;
}

void lhLeaveWorkspace(std::function<void()> replace) {
  // Barriers are not crossed. Each run beyond one fails in its turn, at its next step.
  replaceWorkspace = std::move(replace);
  lhPollCounter = 0;
  lhJumpToErrorTarget();
}
