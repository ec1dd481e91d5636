#include "lisp/machine/calls.h"

#include <cstring>

#include "lisp/machine/args.h"
#include "lisp/machine/continuation.h"
#include "lisp/machine/environments.h"
#include "lisp/machine/inspection.h"
#include "lisp/objects/messages.h"

namespace {

void resumeCode() {
  const auto frame = lhPopFrame<CodeFrame>();
  lhFunctionReg = frame.function;
  lhProgramCounter = immediateValue(frame.pc);
  lhEnvReg = forwarded(frame.environment);
}

void callSubr(lhRef subr) {
  lhRef* const beyondArguments = lhValueStackPtr + lhArgCount;
  lhFunctionReg = subr;
  const lhRef result = subr->primitive.subr();
  lhValueStackPtr = beyondArguments;
  lhFinishWith(result);
}

void sendFirstArgument(lhRef object) {
  const lhRef selector = Args().symbol();
  lhDropArguments(1);
  lhSendMessage(object, selector);
}

}  // namespace

constinit const lhFrameKind lhCodeFrameKind = {"Code", kFrameWords<CodeFrame>, resumeCode, nullptr,
                                               lhPrintCodeFrame};
constinit const lhFrameKind lhEnvironmentFrameKind = {
    "Frame", kFrameWords<EnvironmentFrame>, lhPopEnvFrame, nullptr, lhPrintEnvironmentFrame};

void lhApply() {
  const lhRef procedure = lhValueReg;
  if (!isCell(procedure)) lhBadFunctionType(procedure);
  switch (procedure->type) {
    case lhType::kClosure:
      lhFunctionReg = closureCode(procedure);
      lhEnvReg = closureEnvironment(procedure);
      lhProgramCounter = 0;
      return;
    case lhType::kSubr: return callSubr(procedure);
    case lhType::kXSubr: lhFunctionReg = procedure; return procedure->primitive.xsubr();
    case lhType::kContinuation: return lhRestoreContinuation(procedure, onlyArg());
    case lhType::kObject: return sendFirstArgument(procedure);
    default: lhBadFunctionType(procedure);
  }
}

void lhPushCodeFrame() {
  lhPushFrame(lhCodeFrameKind, CodeFrame{lhFunctionReg, immediate(lhProgramCounter), lhEnvReg});
}

void lhReturnToTopFrame() {
  // Other frames may return in their turn, any number of them in a row, so they go by the loop.
  if (lhTopFrame().is(lhCodeFrameKind)) {
    resumeCode();
  } else {
    lhNextStep = lhResumeTopFrame;
  }
}

void lhResumeTopFrame() { lhTopFrame().kind().resume(); }

void lhSetValues(std::span<const lhRef> values) {
  lhValueReg = values.empty() ? kNil : values.front();
  if (values.size() > 1) {
    lhRequireValueRoom(std::ssize(values));
    std::memmove(lhValueStackPtr - values.size(), values.data(), values.size_bytes());
  }
  lhArgCount = static_cast<int32_t>(values.size());
}
