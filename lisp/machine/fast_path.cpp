// The machine's accelerator. It keeps the registers in locals and jumps straight from one
// instruction to the next. It raises no errors and never collects: an instruction first makes sure
// that its case is the plain one, and otherwise stops, having changed nothing, so that
// instructions.cpp can do it in full.

#include <algorithm>
#include <array>

#include "lisp/machine/calls.h"
#include "lisp/machine/environments.h"
#include "lisp/machine/instructions.h"
#include "lisp/machine/opcodes.h"
#include "lisp/memory/heap.h"

namespace {

constexpr ptrdiff_t kCodeFrameWords = kFrameWords<CodeFrame>;
constexpr ptrdiff_t kEnvironmentFrameWords = kFrameWords<EnvironmentFrame>;

// Immediates use exactly the range of a 32-bit word, so they are added without being unpacked, and
// overflow is the sign that the result needs a box.
int32_t word32(lhRef value) { return static_cast<int32_t>(wordOf(value)); }
// The sign is extended to the full width of a pointer, so that negative results equal other
// immediates of the same value.
lhRef fromWord32(int32_t word) { return reinterpret_cast<lhRef>(static_cast<intptr_t>(word)); }

// The registers, with the running code and the current frame already looked into. It never leaves
// `lhRunFastPath`, so the compiler can keep each member in a register of the processor.
struct Machine {
  lhRef value;
  int32_t count;
  lhRef* values;
  lhRef* control;
  lhRef environment;
  lhRef function;
  const lhRef* literals;
  const uint8_t* pc;
  int32_t stepsLeft;

  [[gnu::always_inline]] void load() {
    value = lhValueReg;
    count = lhArgCount;
    values = lhValueStackPtr;
    control = lhControlStackPtr;
    environment = lhEnvReg;
    stepsLeft = lhPollCounter;
    enter(lhFunctionReg, lhProgramCounter);
  }

  [[gnu::always_inline]] void store() const {
    lhValueReg = value;
    lhArgCount = count;
    lhValueStackPtr = values;
    lhControlStackPtr = control;
    lhEnvReg = environment;
    lhPollCounter = stepsLeft;
    lhFunctionReg = function;
    // The program counter is kept outside as an offset into the bytecode; `enter` turns it back
    // into an address.
    lhProgramCounter = static_cast<int32_t>(pc - bytecode());
  }

  const uint8_t* bytecode() const {
    return reinterpret_cast<const uint8_t*>(stringText(literals[0]));
  }

  // Element 0 of the code is its bytecode, so `literals` must be set before `bytecode()` is asked
  // for.
  void enter(lhRef code, intptr_t offset) {
    function = code;
    literals = code->vector.elements;
    pc = bytecode() + offset;
  }

  // The value stack grows down and the control stack up, into the same gap. The comparison is
  // strict, so one word stays free: a gap of 3 has room for 2.
  bool hasRoom(ptrdiff_t words) const { return values - control > words; }

  // Each instruction answers false if it has not been done.

  bool yield(lhRef result, int length) {
    value = result;
    count = 1;
    pc += length;
    return true;
  }

  // A branch takes three bytes, and its target counts from the start of the bytecode, not from the
  // instruction.
  bool branch(bool taken) {
    pc = taken ? bytecode() + lhBranchTarget(pc + 1) : pc + 3;
    return true;
  }

  bool push() {
    if (!hasRoom(1)) return false;
    *--values = value;
    return yield(value, 1);
  }

  bool globalRef() {
    const lhRef global = symbolValue(literals[pc[1]]);
    // An unbound symbol is left to the full instruction, with `pc` still on this one.
    return global != lhUnboundMarker && yield(global, 2);
  }

  // Null if the operands name no variable.
  lhRef* variable() const {
    lhRef frame = environment;
    // Depth 0 is the current frame. Otherwise the chain is followed outwards, and one that ends
    // too early, or a frame with too few elements, gives null. The second operand counts elements
    // from the start of the frame, so the parent and the names are included.
    if (int depth = pc[1]) [[unlikely]] {
      do {
        frame = environmentParent(frame);
        if (!isEnvironment(frame)) return nullptr;
      } while (--depth > 0);
      if (pc[2] >= frame->vector.size) return nullptr;
    }
    return frame->vector.elements + pc[2];
  }
  bool envRef() {
    const lhRef* slot = variable();
    return slot && yield(*slot, 3);
  }
  bool envSet() {
    lhRef* slot = variable();
    return slot && yield(*slot = value, 3);
  }

  // The pushed values stay where they are and become the variables; only the words for parent and
  // names are added in front. Two arguments thus make a frame of four elements. Room is checked
  // for both stacks together, as they share one gap.
  bool pushEnvironment(int32_t pushed, lhRef names, int length) {
    if (!hasRoom(kFirstVariable + kEnvironmentFrameWords)) return false;
    values -= kFirstVariable;
    environment = layEnvironmentFrame(control, values, kFirstVariable + pushed, environment, names);
    control += kEnvironmentFrameWords;
    return yield(value, length);
  }
  bool argsEqual() { return count == pc[1] && pushEnvironment(count, literals[2], 2); }
  // Only a frame without extra slots is made here, since further ones would have to be filled with
  // NIL.
  bool frame() { return pc[2] == kFirstVariable && pushEnvironment(pc[1], literals[pc[3]], 4); }

  bool unframe() {
    // Several values lie just beyond the top of the value stack, so they are left to the full
    // instruction.
    if (count > 1) return false;
    environment = environmentParent(environment);
    // The frame's cell says where the values end, so it is read before `control` drops below it.
    // `value` and `count` stay as they are, because they may be the result on its way out.
    values = valueStackBelow({control});
    control -= kEnvironmentFrameWords;
    ++pc;
    return true;
  }

  // The end of the first frame that is not the running procedure's own.
  lhRef* belowOwnFrames() const {
    // The top frame must be an environment frame, as it is stepped over without a test. With three
    // of them above a code frame, the loop passes two more and gives the end of the code frame.
    lhRef* end = control - kEnvironmentFrameWords;
    while (lhFrame{end}.is(lhEnvironmentFrameKind)) end -= kEnvironmentFrameWords;
    return end;
  }
  // The frame just above `end` is the outermost one released, so the end of its values is the end
  // of all of them.
  void releaseFramesDownTo(lhRef* end) {
    values = valueStackBelow({end + kEnvironmentFrameWords});
    control = end;
  }

  // The caller must have checked the room. The return point is `pc + 2`, past the call's opcode
  // and argument count.
  void pushCodeFrame() {
    new (control) CodeFrame{function, immediate(pc + 2 - bytecode()), environment};
    control += kCodeFrameWords;
    control[-1] = markerOf(lhCodeFrameKind);
  }
  void popCodeFrame() {
    const auto& frame = lhFrame{control}.as<CodeFrame>();
    // The frame's words stay readable below, since nothing is pushed before they have been used.
    control -= kCodeFrameWords;
    environment = frame.environment;
    // The callee may have caused the caller's environment to move to the heap.
    if (environment->type == lhType::kMovedStackEnv) environment = environmentParent(environment);
    // Shifting unpacks the immediate: offset 7 was stored as the word 15.
    enter(frame.function, wordOf(frame.pc) >> 1);
  }

  void enterClosure() {
    environment = closureEnvironment(value);
    enter(closureCode(value), 0);
  }

  // Out of line, to leave the registers to the instructions that need no call.
  [[gnu::noinline]] static lhRef invoke(lhRef subr) { return subr->primitive.subr(); }

  // The registers are written out first, because the primitive reads its arguments through them
  // and may raise an error, whose report names `lhFunctionReg`.
  [[gnu::always_inline]] void callSubr() {
    lhFunctionReg = lhValueReg = value;
    lhArgCount = count;
    lhValueStackPtr = values;
    lhControlStackPtr = control;
    lhEnvReg = environment;
    lhPollCounter = stepsLeft;
    // Only the local pointer drops the arguments; `lhValueStackPtr` still covers them while the
    // primitive runs.
    values += count;
    value = invoke(value);
    count = 1;
    // The counter is read again because the primitive may have cleared it to force a poll. If
    // tracing was switched on, zero ends the fast path after this instruction.
    stepsLeft = lhTraceFlag ? 0 : lhPollCounter;
    popCodeFrame();
  }

  [[gnu::always_inline]] bool call() {
    if (!isCell(value) || !hasRoom(kCodeFrameWords)) return false;
    const lhType type = value->type;
    // All tests come before the code frame is pushed, so a refusal leaves nothing to undo.
    if (type != lhType::kClosure && type != lhType::kSubr) return false;
    count = pc[1];
    pushCodeFrame();
    if (type == lhType::kClosure) {
      enterClosure();
    } else {
      callSubr();
    }
    return true;
  }

  // No code frame is pushed: the callee returns to the frame beneath the caller's own. The
  // released frames also give back at least as much room as the moved arguments need.
  bool tailCall() {
    if (!isClosure(value)) return false;
    count = pc[1];
    const lhRef* const arguments = values;
    releaseFramesDownTo(belowOwnFrames());
    // The arguments move to higher addresses and may overlap their old place, so the last goes
    // first. Moving two from words 10 and 11 to 11 and 12 must write word 12 before word 11.
    for (int32_t i = count; i > 0; --i) *--values = arguments[i - 1];
    enterClosure();
    return true;
  }

  bool returnToCode() {
    lhRef* const end = belowOwnFrames();
    // Any other kind of frame needs its own `resume`, which is not run from here.
    if (count > 1 || !lhFrame{end}.is(lhCodeFrameKind)) return false;
    releaseFramesDownTo(end);
    popCodeFrame();
    return true;
  }

  bool cons() {
    const lhRef cell = lhFreeList;
    // An empty free list means that a collection may be due, which the fast path must not start.
    if (!cell) return false;
    lhFreeList = cell->free.next;
    cell->type = lhType::kCons;
    cell->pair = {value, *values++};
    return yield(cell, 1);
  }

  // The lowest bit marks an immediate, and it survives the AND only if both words have it.
  bool bothImmediate() const { return wordOf(value) & wordOf(*values) & 1; }
  bool yieldAndPop(lhRef result) {
    ++values;
    return yield(result, 1);
  }

  // The number n is the word 2n + 1, so one of the two tags must go. For 3 + 4 the words are 7 and
  // 9, and 7 + (9 - 1) = 15, which is 7. Taking 1 from an odd word cannot overflow.
  bool add() {
    int32_t sum;
    return bothImmediate() && !__builtin_add_overflow(word32(value), word32(*values) - 1, &sum) &&
           yieldAndPop(fromWord32(sum));
  }
  // The register is the left operand. For 7 - 3, 15 - (7 - 1) = 9, which is 4 with its tag in
  // place.
  bool subtract() {
    int32_t difference;
    return bothImmediate() &&
           !__builtin_sub_overflow(word32(value), word32(*values) - 1, &difference) &&
           yieldAndPop(fromWord32(difference));
  }
  // One factor is unpacked and the other only loses its tag. For 3 * 4, 3 * 8 = 24, and adding the
  // tag gives 25, which is 12. The product is even, so that last step cannot overflow.
  bool multiply() {
    int32_t product;
    return bothImmediate() &&
           !__builtin_mul_overflow(immediateValue(value), word32(*values) - 1, &product) &&
           yieldAndPop(fromWord32(product + 1));
  }
  // The words were compared before it is known that both are immediates; the result is used only
  // if they are. Tagging keeps the order of numbers, so they need no unpacking.
  bool compare(bool holds) { return bothImmediate() && yieldAndPop(lhBoolean(holds)); }

  // The opcode is a template argument, so each label gets only its own case. Opcodes without a
  // case answer false and are done in full.
  template <lhOpcode Opcode>
  [[gnu::always_inline]] bool execute() {
    switch (Opcode) {
      using enum lhOpcode;
      case kBranchIfTrue: return branch(value != kNil);
      case kBranchIfFalse: return branch(value == kNil);
      case kBranch: return branch(true);
      case kLiteral: return yield(literals[pc[1]], 2);
      case kGlobalRef: return globalRef();
      case kGlobalSet: return yield(symbolValue(literals[pc[1]]) = value, 2);
      case kEnvRef: return envRef();
      case kEnvSet: return envSet();
      case kCall: return call();
      case kTailCall: return tailCall();
      case kReturn: return returnToCode();
      case kTrue: return yield(lhTrueObject, 1);
      case kFalse: return yield(kNil, 1);
      case kPush: return push();
      case kArgsEqual: return argsEqual();
      case kFrame: return frame();
      case kUnframe: return unframe();
      case kAtom: return yield(lhBoolean(!isCons(value)), 1);
      case kEq: return yieldAndPop(lhBoolean(value == *values));
      case kNull: return yield(lhBoolean(!value), 1);
      case kCons: return cons();
      case kCar: return isCons(value) && yield(car(value), 1);
      case kCdr: return isCons(value) && yield(cdr(value), 1);
      case kAdd: return add();
      case kSubtract: return subtract();
      case kMultiply: return multiply();
      case kLess: return compare(wordOf(value) < wordOf(*values));
      case kNumberEqual: return compare(value == *values);
      case kGreater: return compare(wordOf(value) > wordOf(*values));
      default: return false;
    }
  }
};

using DispatchTable = std::array<void*, UINT8_MAX + 1>;

// The labels fill the table from index 0, so they must be listed in the order of the opcode
// numbers. Bytes past the last of them lead to `otherwise`.
DispatchTable makeDispatchTable(std::initializer_list<void*> instructions, void* otherwise) {
  DispatchTable table;
  table.fill(otherwise);
  std::copy(instructions.begin(), instructions.end(), table.begin());
  return table;
}

}  // namespace

// Each instruction ends in a jump of its own to the next, which the processor predicts far better
// than the one shared jump of a switch.
[[gnu::flatten]] void lhRunFastPath() {
#define LH_LABEL_ADDRESS(identifier, name, operands) &&at##identifier,
  static const DispatchTable kDispatch = makeDispatchTable({LH_OPCODES(LH_LABEL_ADDRESS)}, &&stop);
#undef LH_LABEL_ADDRESS

  Machine machine;
  machine.load();
  // Nothing has changed yet, so there is nothing to store.
  if (machine.stepsLeft <= 0) return;
  goto* kDispatch[*machine.pc];

// A refused instruction stops with `pc` still on it, and a spent step count stops with `pc` on the
// next one. Either way the machine can go on from the stored state.
#define LH_INSTRUCTION(identifier, name, operands)                                          \
  at##identifier : if (!machine.execute<lhOpcode::k##identifier>()) [[unlikely]] goto stop; \
  if (--machine.stepsLeft <= 0) [[unlikely]]                                                \
    goto stop;                                                                              \
  goto* kDispatch[*machine.pc];
  LH_OPCODES(LH_INSTRUCTION)
#undef LH_INSTRUCTION

stop:
  machine.store();
}
