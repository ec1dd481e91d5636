// Primitives for seeing what the machine does.

#include <utility>

#include "lisp/builtins/builtins.h"
#include "lisp/compiler/compiler.h"
#include "lisp/compiler/decoder.h"
#include "lisp/machine/calls.h"
#include "lisp/machine/inspection.h"
#include "lisp/ports/port.h"

namespace {

constexpr int32_t kDefaultListingLength = 20;

// (decompile closure [port]) or (decompile code environment [port])
lhRef decompile() {
  Args args;
  lhRef code = args.any();
  lhRef environment = kNil;
  if (isClosure(code)) {
    environment = closureEnvironment(code);
    code = closureCode(code);
  } else if (isCode(code)) {
    environment = args.environment();
  } else {
    lhSignalErrorValue("expecting a closure or code and environment", code);
  }
  lhDecodeProcedure(lhLastOutputPortArg(args), code, environment);
  return kNil;
}

// (set-debug-mode! flag): the mode before.
lhRef setDebugMode() { return lhBoolean(std::exchange(lhDebugMode, onlyArg(&Args::flag))); }

// (trace-on) and (trace-off)
template <bool On>
lhRef setTrace() {
  Args().end();
  lhTraceFlag = On;
  return kNil;
}

// (show-stack [count]) and its kin
template <void (*Show)(int32_t)>
void show() {
  Args args;
  const int32_t count = args.fixnumOr(kDefaultListingLength);
  args.end();
  lhDropArguments();
  Show(count);
  lhReturnValues();
}

// (%get-stack-pointer)
lhRef getStackPointer() {
  Args().end();
  return lhNewStackPointer();
}

// (%get-stack-frame stack-pointer index): the function and its environment, or no values.
void getStackFrame() {
  Args args;
  const void* const stackPointer = lhNextStackPointerArg(args);
  const int32_t index = args.fixnum();
  args.end();
  if (const std::optional<lhCall> call = lhFindCall(stackPointer, index)) {
    return lhReturnValues(call->function, call->environment);
  }
  lhReturnValues();
}

constexpr lhPrimitive kPrimitives[] = {
    {"DECOMPILE", decompile},
    {"SET-DEBUG-MODE!", setDebugMode},
    {"TRACE-ON", setTrace<true>},
    {"TRACE-OFF", setTrace<false>},
    {"SHOW-STACK", show<lhPrintBacktrace>},
    {"SHOW-CONTROL-STACK", show<lhShowControlStack>},
    {"SHOW-VALUE-STACK", show<lhShowValueStack>},
    {"%GET-STACK-POINTER", getStackPointer},
    {"%GET-STACK-FRAME", getStackFrame},
};

}  // namespace

constinit const lhPrimitiveTable lhDebuggingPrimitives = kPrimitives;
