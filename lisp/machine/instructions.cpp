/*
 * Carries out one bytecode instruction at a time: it decodes the opcode and operands at the
 * program counter and calls the handler from a table in opcode order. Handlers work together
 * through the registers and the two stacks. A single result is in the value register with an
 * argument count of 1; any other number of results waits just below the value stack pointer, where
 * the next push overwrites it. So a handler that moves the pointer must first take hold of pending
 * values that it wants to keep. Calls push a code frame before applying, tail calls do not, and
 * returns hand control to the top frame.
 */
#include "lisp/machine/instructions.h"

#include <array>

#include "lisp/builtins/arithmetic.h"
#include "lisp/machine/calls.h"
#include "lisp/machine/continuation.h"
#include "lisp/machine/environments.h"
#include "lisp/machine/errors.h"
#include "lisp/machine/opcodes.h"
#include "lisp/memory/makers.h"
#include "lisp/memory/packages.h"
#include "lisp/memory/symbols.h"
#include "lisp/ports/host_hooks.h"

// Code has come from the compiler or through the verifier, so operands, targets and the use of the
// stacks are sound. What is left to check is whatever lies outside the running procedure's frames.

namespace {

// A copy, since the bytecode moves when a handler allocates.
using Operands = std::array<uint8_t, 3>;

lhRef literal(int index) { return elements(lhFunctionReg)[index]; }

void yield(lhRef value) {
  lhValueReg = value;
  lhArgCount = 1;
}

// With a count of 3 the values are the three words below the stack pointer, and with 0 the span is
// empty. The span is measured from the pointer, so it must be taken before anything is pushed or
// popped.
std::span<const lhRef> currentValues() {
  if (lhArgCount == 1) return {&lhValueReg, 1};
  return {lhValueStackPtr - lhArgCount, lhValueStackPtr};
}

// Makes the values of the last return part of the value stack. Returns their number.
int32_t pushCurrentValues() {
  const int32_t count = lhArgCount;
  lhPushAll(currentValues());
  lhArgCount = 1;
  return count;
}

// Depth 0 is the current environment. Each step out is checked, because the chain can leave the
// running procedure's own frames.
lhRef frameAtDepth(int depth) {
  lhRef frame = lhEnvReg;
  for (; depth > 0; --depth) {
    frame = environmentParent(frame);
    if (!isEnvironment(frame)) lhIncorrectType(frame);
  }
  return frame;
}

lhRef& checkedElement(lhRef cell, int index) {
  if (index >= elementCount(cell)) lhSignalErrorValue("index out of range", immediate(index));
  return elements(cell)[index];
}

lhRef& variable(Operands b) { return checkedElement(frameAtDepth(b[0]), b[1]); }

// The frame's first variable holds the object. Operands 1 and 2 mean element 2 of the object that
// the parent frame's first variable refers to.
lhRef& instanceVariable(Operands b) {
  const lhRef object = checkedElement(frameAtDepth(b[0]), kFirstVariable);
  if (!isObject(object)) lhIncorrectType(object);
  return checkedElement(object, b[1]);
}

void opNop(Operands) {}

// The target counts from the start of the bytecode, not from this instruction, so it simply
// replaces the counter: operand bytes 1 and 44 give 256 + 44 = 300.
void opBranch(Operands b) { lhProgramCounter = lhBranchTarget(b.data()); }
void opBranchIfTrue(Operands b) {
  if (lhValueReg) opBranch(b);
}
void opBranchIfFalse(Operands b) {
  if (!lhValueReg) opBranch(b);
}

void opLiteral(Operands b) { yield(literal(b[0])); }
void opTrue(Operands) { yield(lhTrueObject); }
void opFalse(Operands) { yield(kNil); }

// Like every instruction that pushes, it overwrites pending values, and so must end them.
void opPush(Operands) {
  lhArgCount = 1;
  lhPush(lhValueReg);
}

// The handler is called so that both its return and its continuation repeat the instruction.
void handleUnboundVariable(lhRef symbol) {
  const lhRef name = lhFindSymbol("*UNBOUND-HANDLER*", lhCurrentPackage());
  if (!name || !symbolValue(name) || !isBound(name)) lhSignalErrorValue("unbound variable", symbol);
  const Root handler = symbolValue(name);
  // The counter is already past the instruction. It has to go back before the code frame is
  // pushed, so that returning there looks the symbol up again. A handler that leaves the symbol
  // unbound is therefore called once more, and the break keys are polled on each round.
  lhProgramCounter -= lhInstructions[static_cast<int>(lhOpcode::kGlobalRef)].length();
  lhPollBreakKeys();
  lhPushCodeFrame();
  const lhRef continuation = lhCaptureContinuation();
  lhCallNext(handler, {symbol, continuation});
}

void opGlobalRef(Operands b) {
  const lhRef symbol = literal(b[0]);
  if (!isBound(symbol)) return handleUnboundVariable(symbol);
  yield(symbolValue(symbol));
}
void opGlobalSet(Operands b) { yield(symbolValue(literal(b[0])) = lhValueReg); }
void opEnvRef(Operands b) { yield(variable(b)); }
void opEnvSet(Operands b) { yield(variable(b) = lhValueReg); }
void opIvarRef(Operands b) { yield(instanceVariable(b)); }
void opIvarSet(Operands b) { yield(instanceVariable(b) = lhValueReg); }

void releaseEnvironmentFrames() {
  while (lhTopFrame().is(lhEnvironmentFrameKind)) lhPopEnvFrame();
}

void call(int32_t count) {
  lhArgCount = count;
  lhPushCodeFrame();
  lhApply();
}

void tailCall(int32_t count) {
  // The span is taken before the frames go, since popping them moves the stack pointer away from
  // the arguments. Pushing them again puts them where the old variables were, so a loop made of
  // tail calls does not make the stacks grow.
  const std::span<const lhRef> arguments(lhValueStackPtr, count);
  releaseEnvironmentFrames();
  lhPushAll(arguments);
  lhArgCount = count;
  lhApply();
}

void opCall(Operands b) { call(b[0]); }
void opTailCall(Operands b) { tailCall(b[0]); }
// MVPUSH leaves the number of values on top of them, and that number becomes the argument count.
void opValuesCall(Operands) { call(immediateValue(lhPop())); }
void opValuesTailCall(Operands) { tailCall(immediateValue(lhPop())); }

void opReturn(Operands) {
  const std::span<const lhRef> values = currentValues();
  releaseEnvironmentFrames();
  lhSetValues(values);
  lhReturnToTopFrame();
}

lhRef checkedCode() {
  if (!isCode(lhValueReg)) lhIncorrectType(lhValueReg);
  return lhValueReg;
}
void opClose(Operands) {
  const lhRef code = checkedCode();
  // The environment is saved first, because a closure can outlive the stack frame that it was made
  // in.
  yield(lhNewClosure(code, lhSaveCurrentEnvironment()));
}
void opDelay(Operands) {
  const lhRef code = checkedCode();
  yield(lhNewPromise(code, lhSaveCurrentEnvironment()));
}
void opTheEnvironment(Operands) { yield(lhSaveCurrentEnvironment()); }

void bindArguments(int32_t fewest, int32_t most) {
  if (lhArgCount < fewest) lhTooFewArguments();
  if (lhArgCount > most) lhTooManyArguments();
  // The arguments already on the value stack become the elements of the new frame. Asking for only
  // kFirstVariable fresh slots puts the first argument at the index where variables begin.
  lhPushEnvFrame(lhArgCount, kFirstVariable, codeArgumentNames(lhFunctionReg));
  lhArgCount = 1;
}
void opArgsEqual(Operands b) { bindArguments(b[0], b[0]); }
void opArgsAtLeast(Operands b) { bindArguments(b[0], INT32_MAX); }
void opArgsBetween(Operands b) { bindArguments(b[0], b[1]); }

// The next three fill the current frame from the argument frame around it.

void opOptionalArg(Operands b) {
  const lhRef arguments = frameAtDepth(1);
  // The result lets the code that follows branch to a default. An argument of NIL still counts as
  // supplied, and the variable is left alone if there is none.
  const bool supplied = b[0] < elementCount(arguments);
  if (supplied) elements(lhEnvReg)[b[1]] = elements(arguments)[b[0]];
  yield(lhBoolean(supplied));
}

void opKeywordArg(Operands b) {
  const lhRef keyword = literal(b[0]);
  const std::span<const lhRef> arguments = elements(frameAtDepth(1));
  // Keywords are looked for only at every second slot, so a value that equals the keyword is not
  // mistaken for it. With a first slot of 3, slots 3, 5 and 7 are compared and the value comes
  // from the next one. The first match wins.
  for (size_t i = b[1]; i < arguments.size(); i += 2) {
    if (arguments[i] != keyword) continue;
    if (i + 1 == arguments.size()) lhSignalErrorValue("no value following keyword", keyword);
    elements(lhEnvReg)[b[2]] = arguments[i + 1];
    return yield(lhTrueObject);
  }
  yield(kNil);
}

void opRestArgs(Operands b) {
  const lhRef arguments = frameAtDepth(1);
  lhRef rest = kNil;
  // Consing from the last argument back keeps the list in order: a first slot of 3 among 6
  // elements takes 5, 4, 3. With no arguments left over, the list is NIL.
  for (int32_t i = elementCount(arguments) - 1; i >= b[0]; --i) {
    rest = lhNewCons(elements(arguments)[i], rest);
  }
  yield(elements(lhEnvReg)[b[1]] = rest);
}

void opFrame(Operands b) {
  lhArgCount = 1;
  lhPushEnvFrame(b[0], b[1], literal(b[2]));
}

void opUnframe(Operands) {
  const std::span<const lhRef> values = currentValues();
  lhPopEnvFrame();
  lhSetValues(values);
}

void opMethod(Operands) {
  lhEnvReg->type = isStackEnvironment(lhEnvReg) ? lhType::kStackMethodEnv : lhType::kMethodEnv;
}

// The values get an outer frame and the variables an inner one, so that instructions which read
// arguments at depth 1 work here as they do in a procedure.
void opValuesFrame(Operands b) {
  lhPushEnvFrame(pushCurrentValues(), kFirstVariable, literal(b[1]));
  lhPushEnvFrame(0, b[0], literal(b[2]));
}

void opValuesPush(Operands) { lhPush(immediate(pushCurrentValues())); }

void opValuesPop(Operands) {
  const int32_t count = immediateValue(lhPop());
  const std::span<const lhRef> values(lhValueStackPtr, count);
  // The pointer must be past the values before they are set, since pending values are placed
  // relative to it.
  lhValueStackPtr += count;
  lhSetValues(values);
}

void opAtom(Operands) { yield(lhBoolean(!isCons(lhValueReg))); }
void opEq(Operands) { yield(lhBoolean(lhValueReg == lhPop())); }
void opNull(Operands) { yield(lhBoolean(!lhValueReg)); }
void opCons(Operands) { yield(lhNewCons(lhValueReg, lhPop())); }

lhRef checkedCons() {
  if (!isCons(lhValueReg)) lhIncorrectType(lhValueReg);
  return lhValueReg;
}
void opCar(Operands) { yield(lhValueReg ? car(checkedCons()) : kNil); }
void opCdr(Operands) { yield(lhValueReg ? cdr(checkedCons()) : kNil); }
void opSetCar(Operands) {
  car(checkedCons()) = lhPop();
  yield(lhValueReg);
}
void opSetCdr(Operands) {
  cdr(checkedCons()) = lhPop();
  yield(lhValueReg);
}

// The first operand is in the value register and the second on the stack.
void applyToBothOperands(lhSubr primitive) {
  // For 7 - 2 the stack holds 2 and the register 7, and the push makes them an ordinary argument
  // list with 7 on top. The result is yielded last, because that resets the argument count, which
  // must still be 2 when the arguments are dropped.
  lhPush(lhValueReg);
  lhArgCount = 2;
  const lhRef result = primitive();
  lhDropArguments();
  yield(result);
}
void opAdd(Operands) { applyToBothOperands(lhAdd); }
void opSubtract(Operands) { applyToBothOperands(lhSubtract); }
void opMultiply(Operands) { applyToBothOperands(lhMultiply); }
void opLess(Operands) { applyToBothOperands(lhLess); }
void opNumberEqual(Operands) { applyToBothOperands(lhNumberEqual); }
void opGreater(Operands) { applyToBothOperands(lhGreater); }

void opQuotient(Operands) {
  const lhRef divisor = lhPop();
  if (!isFixnum(divisor)) lhIncorrectType(divisor);
  if (!isFixnum(lhValueReg)) lhIncorrectType(lhValueReg);
  if (fixnumValue(divisor) == 0) lhSignalError("division by zero");
  // In 64 bits, so that the most negative integer over -1 wraps instead of trapping.
  yield(toLisp(int64_t{fixnumValue(lhValueReg)} / fixnumValue(divisor)));
}

void opCatch(Operands b) {
  lhArgCount = 1;
  lhPushFrame(lhCatchFrameKind,
              CatchFrame{lhValueReg, positionWord(lhCatchChain), positionWord(lhValueStackPtr),
                         lhFunctionReg, immediate(lhBranchTarget(b.data())), lhEnvReg});
  // The chain holds the end of the frame, so it is set after the push. The frame has kept the
  // outer position, which UNCATCH restores.
  lhCatchChain = lhControlStackPtr;
}
void opUncatch(Operands) { lhCatchChain = placeOf(lhPopFrame<CatchFrame>().previous); }

void opProtect(Operands) {
  lhArgCount = 1;
  lhPushFrame(lhProtectFrameKind,
              ProtectFrame{lhValueReg, positionWord(lhValueStackPtr), lhEnvReg});
}
// Leaves the cleanup procedure as the current value, so results of the protected body must have
// been pushed beforehand.
void opUnprotect(Operands) { yield(lhPopFrame<ProtectFrame>().cleanup); }

constexpr std::array lhOpcodeHandlers = {
#define LH_HANDLER(identifier, name, operands) op##identifier,
    LH_OPCODES(LH_HANDLER)
#undef LH_HANDLER
};

}  // namespace

void lhExecuteInstruction() {
  const char* const bytes = stringText(codeBytecode(lhFunctionReg)) + lhProgramCounter;
  const auto opcode = static_cast<uint8_t>(bytes[0]);
  if (opcode >= lhOpcodeHandlers.size()) lhSignalErrorValue("bad opcode", immediate(opcode));

  const int32_t length = lhInstructions[opcode].length();
  Operands operands = {};
  for (int32_t i = 1; i < length; ++i) operands[i - 1] = bytes[i];
  // The counter moves on before the handler runs, so a branch can overwrite it and a call saves
  // the place of the next instruction.
  lhProgramCounter += length;
  lhOpcodeHandlers[opcode](operands);
}
