/*
 * Collects instructions and literals in two growing buffers and copies them out as finished code
 * objects. Nested code objects share the buffers like a stack: `beginCodeObject` opens a region at
 * the end, `makeCodeObject` copies that region, and `endCodeObject` cuts it off and returns to the
 * enclosing one. Offsets and literal indices are relative to the current region. Forward branches
 * are chained through their operands until `place` fills in the target.
 */
#include "lisp/compiler/assembler.h"

#include <algorithm>
#include <utility>

#include "lisp/compiler/compile_error.h"
#include "lisp/machine/errors.h"
#include "lisp/memory/makers.h"

namespace {

constexpr int32_t kTargetBytes = 2;

uint8_t highByte(int32_t target) { return static_cast<uint8_t>(target >> 8); }
uint8_t lowByte(int32_t target) { return static_cast<uint8_t>(target); }

}  // namespace

Assembler::Base Assembler::beginCodeObject() {
  return std::exchange(base_, {bytes_.size(), literals_.size()});
}

lhRef Assembler::makeCodeObject(lhRef name, lhRef argumentNames) const {
  const auto bytes = std::span(bytes_).subspan(base_.bytes);
  const auto literals = std::span(literals_).subspan(base_.literals);
  // Rooted because `lhNewCode` allocates before the code object can refer to the bytecode.
  const Root bytecode = lhNewString(offset());
  std::copy(bytes.begin(), bytes.end(), stringBytes(bytecode).begin());

  const lhRef code = lhNewCode(kFirstLiteral + static_cast<int32_t>(literals.size()));
  codeBytecode(code) = bytecode;
  codeName(code) = name;
  codeArgumentNames(code) = argumentNames;
  std::copy(literals.begin(), literals.end(), elements(code).begin() + kFirstLiteral);
  return code;
}

// Must run while `base_` still describes the inner object, since its start is where the enclosing
// code left off.
void Assembler::endCodeObject(Base enclosing) {
  bytes_.resize(base_.bytes);
  literals_.resize(base_.literals);
  base_ = enclosing;
}

void Assembler::emit(lhOpcode opcode, std::initializer_list<int32_t> operands) {
  emitByte(static_cast<int32_t>(opcode));
  for (const int32_t operand : operands) emitByte(operand);
}

void Assembler::emitConstant(lhRef value) {
  if (!value) {
    emit(lhOpcode::kFalse);
  } else if (value == lhTrueObject) {
    emit(lhOpcode::kTrue);
  } else {
    emit(lhOpcode::kLiteral, {literalIndex(value)});
  }
}

int32_t Assembler::literalIndex(lhRef value) {
  const auto own = std::span(literals_).subspan(base_.literals);
  const auto found = std::find(own.begin(), own.end(), value);
  const int32_t index = kFirstLiteral + static_cast<int32_t>(found - own.begin());
  // Checked before the literal is added, so that an index always fits its one-byte operand.
  if (index > kMaxOperand) throw CompileError{"too many literals"};
  if (found == own.end()) literals_.push_back(value);
  return index;
}

void Assembler::branchTo(lhOpcode opcode, int32_t target) {
  emit(opcode, {highByte(target), lowByte(target)});
}

void Assembler::branch(lhOpcode opcode, Label& label) {
  // The operand temporarily holds the previous use. With operands at 5 and then 12, the one at 12
  // holds 5, the one at 5 holds 0, and `lastUse` is 12.
  branchTo(opcode, label.lastUse);
  label.lastUse = offset() - kTargetBytes;
}

void Assembler::place(Label label) {
  for (int32_t use = label.lastUse; use != 0;) {
    uint8_t* operand = &bytes_[base_.bytes + use];
    // The link must be read before the target overwrites it.
    use = lhBranchTarget(operand);
    operand[0] = highByte(offset());
    operand[1] = lowByte(offset());
  }
}

void Assembler::emitByte(int32_t byte) {
  // The limit covers enclosing code too, and keeps every offset within the two bytes of a branch
  // target.
  if (std::ssize(bytes_) == kCodeSpace) lhSignalAbort("insufficient code space");
  bytes_.push_back(static_cast<uint8_t>(byte));
}
