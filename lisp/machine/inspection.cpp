/*
 * Writes listings of the control and value stacks to the standard error port, and finds particular
 * calls among the frames. Walks of the control stack go from the top down, and a frame's kind
 * supplies its own printer or falls back on the words that its label names. An environment frame
 * comes up before the code frame under it, so the searches for calls remember the environment
 * until that code frame turns up.
 */
#include "lisp/machine/inspection.h"

#include <algorithm>
#include <functional>

#include "lisp/machine/environments.h"
#include "lisp/memory/makers.h"
#include "lisp/syntax/printer.h"

namespace {

// Writing can run Lisp code, which can move an environment, so they are looked up at each use.
lhRef environmentOf(const lhFrame& frame) { return forwarded(&frame.as<EnvironmentFrame>().cell); }

void printAfter(std::string_view text, const Root& value) {
  lhWriteAfter(lhStandardErrorPort(), text, value);
}

void printField(std::string_view name, lhRef value) {
  printAfter("\n  " + std::string(name) + ": ", value);
}

// Takes the part before the next separator off the text.
std::string_view takeUntil(char separator, std::string_view& text) {
  // Without a separator the find gives npos, so all the remaining text is the part, and the min
  // keeps the removal from running past the end.
  const std::string_view part = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), part.size() + 1));
  return part;
}

void printByLabel(const lhFrame& frame) {
  std::string_view label = frame.kind().label;
  lhErrPutStr("\n " + std::string(takeUntil(':', label)));
  // For "Force:promise" the heading has used up "Force", and "promise" is left, so one word is
  // listed. Words that the label does not name are not shown.
  for (const lhRef* word = frame.start(); !label.empty(); ++word) {
    printField(takeUntil(',', label), *word);
  }
}

void lhPrintCall(lhRef code, lhFrame arguments) {
  printAfter("\n  (", codeName(code) ? codeName(code) : code);
  for (int32_t i = kFirstVariable; arguments.end && i < elementCount(environmentOf(arguments));
       ++i) {
    printAfter(" ", elements(environmentOf(arguments))[i]);
  }
  lhErrPutStr(")");
}

}  // namespace

void lhPrintCodeFrame(const lhFrame& frame) {
  const auto& code = frame.as<CodeFrame>();
  printAfter("\n Code ", code.function);
  printField("pc", code.pc);
  printField("env", code.environment);
}

void lhPrintEnvironmentFrame(const lhFrame& frame) {
  printAfter("\n Frame ", &frame.as<EnvironmentFrame>().cell);
  int32_t index = kFirstVariable;
  for (const lhRef name : lhVariableNames(environmentOf(frame))) {
    printAfter("\n  ", name);
    printAfter(" = ", elements(environmentOf(frame))[index++]);
  }
}

void lhPrintUnwindFrame(const lhFrame& frame) {
  printByLabel(frame);
  lhErrPutStr("\n  results:");
  const auto& unwinding = frame.as<UnwindFrame>();
  for (const lhRef value : std::span(placeOf(unwinding.values), immediateValue(unwinding.count))) {
    printAfter("\n   ", value);
  }
}

void lhShowControlStack(int32_t count) {
  lhErrPutStr("\nControl Stack Top:");
  for (const lhFrame frame : controlStackFrames()) {
    if (count <= 0) break;
    --count;
    (frame.kind().print ? frame.kind().print : printByLabel)(frame);
  }
}

void lhShowValueStack(int32_t count) {
  lhErrPutStr("\nValue Stack Top:");
  // The value stack grows downwards, so going from its top to its base means going up in memory.
  for (const lhRef* word = lhValueStackPtr; word != lhValueStackBase && count > 0; --count) {
    printAfter("\n  ", *word++);
  }
}

void lhPrintBacktrace(int32_t count) {
  // A caller's arguments are in the last environment frame before the next code frame.
  lhRef caller = kNil;
  lhFrame arguments = {};
  for (const lhFrame frame : controlStackFrames()) {
    if (count <= 0) break;
    if (frame.is(lhEnvironmentFrameKind)) {
      arguments = frame;
    } else if (frame.is(lhCodeFrameKind)) {
      // A code frame names the function to return to, whose own frames lie further down. If the
      // walk meets f's code frame, f's arguments and then g's code frame, f is printed on reaching
      // g.
      if (caller) lhPrintCall(caller, arguments);
      caller = frame.as<CodeFrame>().function;
      arguments = {};
      --count;
    }
  }
  if (caller) lhPrintCall(caller, arguments);
}

lhRef lhInnermostCaller() {
  for (const lhFrame frame : controlStackFrames()) {
    if (frame.is(lhCodeFrameKind)) return frame.as<CodeFrame>().function;
  }
  return kNil;
}

lhRef lhNewStackPointer() { return lhNewForeignPtr(lhSymbols.stackPointer, lhControlStackPtr); }

const void* lhNextStackPointerArg(Args& args) {
  const lhRef pointer = args.foreignPtr();
  if (pointer->foreign.tag != lhSymbols.stackPointer) {
    lhSignalErrorValue("expecting stack pointer", pointer);
  }
  return pointer->foreign.address;
}

std::optional<lhCall> lhFindCall(const void* stackPointer, int32_t index) {
  // The environments go to the heap first, so that the one handed back can outlive its frame.
  lhSaveAllEnvironments();
  lhCall call = {lhFunctionReg, kNil};
  for (const lhFrame frame : controlStackFrames()) {
    if (frame.is(lhEnvironmentFrameKind)) {
      call.environment = environmentOf(frame);
    } else if (frame.is(lhCodeFrameKind)) {
      // A code frame that ends at or below the pointer closes a call that counts towards the
      // index. Code frames above it belong to later calls and only tell which function runs
      // further down. std::less_equal gives an order even for unrelated pointers.
      if (std::less_equal<const void*>()(frame.end, stackPointer)) {
        if (index <= 0) return call;
        --index;
      }
      call.function = frame.as<CodeFrame>().function;
    }
  }
  return std::nullopt;
}
