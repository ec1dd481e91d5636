// Code that never runs is never verified, so nothing here trusts an operand.

#include "lisp/compiler/decoder.h"

#include <array>
#include <cstdio>
#include <string>

#include "lisp/compiler/scope.h"
#include "lisp/machine/opcodes.h"
#include "lisp/memory/lists.h"
#include "lisp/objects/object.h"
#include "lisp/syntax/printer.h"

namespace {

constexpr size_t kMaxOperands = 3;
constexpr size_t kOperandColumnWidth = 9;

// A copy, since printing may move the bytecode.
struct Instruction {
  uint8_t opcode = 0;
  std::array<uint8_t, kMaxOperands> operands{};
  const lhInstruction* kind = nullptr;  // null if unknown or cut short

  // An instruction without a kind counts as one byte, so a listing goes on at the byte after it.
  int32_t length() const { return kind ? kind->length() : 1; }
};

// The offset must lie inside the bytecode, because the first byte is read unchecked. An opcode
// beyond the table, a nameless table row or an instruction that runs past the end leaves `kind`
// null.
Instruction fetch(lhRef code, int32_t offset) {
  const std::string_view bytes = stringView(codeBytecode(code)).substr(offset);
  Instruction instruction;
  instruction.opcode = static_cast<uint8_t>(bytes.front());
  if (instruction.opcode >= lhInstructions.size()) return instruction;
  const lhInstruction& kind = lhInstructions[instruction.opcode];
  // With two bytes left, an instruction of length 3 stops here, before its operands are read.
  if (kind.name.empty() || kind.length() > std::ssize(bytes)) return instruction;
  instruction.kind = &kind;
  // Byte 0 is the opcode, so operand i - 1 comes from byte i. The array holds kMaxOperands, which
  // limits an instruction to four bytes.
  for (int32_t i = 1; i < kind.length(); ++i) instruction.operands[i - 1] = bytes[i];
  return instruction;
}

// Operands index the cell directly and may exceed it; such an index, like a null cell, gives NIL.
lhRef elementOrNil(lhRef cell, int32_t index) {
  return cell && index < elementCount(cell) ? elements(cell)[index] : kNil;
}

// Gives NIL when the chain has fewer frames than `depth` asks for.
lhRef frameAt(lhRef frame, int32_t depth) {
  for (; frame && depth > 0; --depth) frame = enclosingFrame(frame);
  return frame;
}

// Counts `index` down while walking the names: for kFirstVariable + 2, two names are passed and
// the third is returned. A list that is too short gives NIL.
lhRef lhDecodeVariableName(lhRef environment, int32_t depth, int32_t index) {
  const lhRef frame = frameAt(environment, depth);
  if (!frame || index < kFirstVariable) return kNil;
  for (const lhRef name : ListElements(environmentNames(frame))) {
    if (index-- == kFirstVariable) return name;
  }
  return kNil;
}

// The class is the first variable of the frame around the method's own.
lhRef lhDecodeInstanceVariableName(lhRef environment, int32_t depth, int32_t slot) {
  const lhRef cls = elementOrNil(frameAt(environment, depth + 1), kFirstVariable);
  // The operands may lead to a value of some other kind, so it must prove to be a class before its
  // variables are listed.
  if (!isObject(cls) || !lhIsInstanceOf(lhClassClass, cls)) return kNil;
  const std::vector<lhRef> names = lhIvarNames(cls);
  // Instance variable slots count from 1: slot 1 is names[0], and slot 0 or one past the last name
  // gives NIL.
  return slot >= 1 && slot <= std::ssize(names) ? names[slot - 1] : kNil;
}

// The values that explain the operands.
RootedVector comments(const Instruction& instruction, lhRef code, lhRef environment) {
  const auto [first, second, third] = instruction.operands;
  using enum lhOperands;
  // An instruction without a kind is treated as having no operands to explain.
  switch (instruction.kind ? instruction.kind->operands : kNone) {
    case kLiteral:
    case kKeyword: return {elementOrNil(code, first)};
    case kVariable: return {lhDecodeVariableName(environment, first, second)};
    case kIvar: return {lhDecodeInstanceVariableName(environment, first, second)};
    case kFrame: return {elementOrNil(code, third)};
    case kValuesFrame: return {elementOrNil(code, second), elementOrNil(code, third)};
    case kArgumentCount:
    case kArgumentRange: return {codeArgumentNames(code)};
    default: return {};
  }
}

std::string hexadecimal(unsigned value, int digits) {
  // Room for two digits per byte and the terminating zero. `digits` is a minimum width, padded
  // with zeros: 10 with four digits gives "000a".
  std::array<char, 2 * sizeof value + 1> text{};
  std::snprintf(text.data(), text.size(), "%0*x", digits, value);
  return text.data();
}

std::string operandBytes(const Instruction& instruction, std::string_view separator) {
  std::string text;
  for (int32_t i = 0; i < instruction.length() - 1; ++i) {
    if (i > 0) text += separator;
    text += hexadecimal(instruction.operands[i], 2);
  }
  return text;
}

std::string location(lhRef code, int32_t offset) {
  const lhRef name = codeName(code);
  // A procedure whose name is no symbol is shown by its address instead.
  const std::string owner = isSymbol(name) ? stringText(symbolName(name)) : lhFormatAddress(code);
  return owner + ':' + hexadecimal(offset, 4);
}

std::string describe(const Instruction& instruction) {
  if (!instruction.kind) return "      <UNKNOWN>";
  std::string text = operandBytes(instruction, " ");
  // Three operands take eight characters, as in "01 02 03", so nine columns leave at least one
  // space before the name.
  text.resize(kOperandColumnWidth, ' ');
  text += instruction.kind->name;
  if (instruction.length() > 1) {
    // A branch target is one number spread over its bytes, so they are joined: 01 and 2c read as
    // "012c".
    const bool isTarget = instruction.kind->operands == lhOperands::kTarget;
    text += ' ' + operandBytes(instruction, isTarget ? "" : " ");
  }
  return text;
}

// Keeps the names in step with the frames that the instruction makes or drops.
void followFrames(const Instruction& instruction, lhRef code, Root& environment) {
  // The new frame is assigned to the root before its names are filled in. Its parent is the
  // current frame, so a later kUnframe finds the way back.
  const auto enter = [&](int32_t namesIndex) {
    environment = lhNewFrame(lhType::kEnv, environment, kFirstVariable);
    environmentNames(environment) = elementOrNil(code, namesIndex);
  };
  if (!instruction.kind) return;
  switch (static_cast<lhOpcode>(instruction.opcode)) {
    // This instruction makes two frames, the outer one named by its second operand and the inner
    // one by its third, hence the fall through to the kFrame case.
    case lhOpcode::kValuesFrame: enter(instruction.operands[1]); [[fallthrough]];
    case lhOpcode::kFrame: enter(instruction.operands[2]); break;
    case lhOpcode::kUnframe: environment = frameAt(environment, 1); break;
    default: break;
  }
}

}  // namespace

int32_t lhDecodeInstruction(lhRef port, lhRef code, int32_t offset, lhRef environment) {
  const Root keep = port;
  const Instruction instruction = fetch(code, offset);
  // Everything about the instruction is gathered before the first write; once printing has begun,
  // only the port, the rooted values and the copied instruction are used.
  const RootedVector values = comments(instruction, code, environment);
  // The newline comes first, so a line is ended only by the one after it.
  lhPutString(port, '\n' + location(code, offset) + ' ' + hexadecimal(instruction.opcode, 2) + ' ' +
                        describe(instruction) + (values.empty() ? "" : " ;"));
  for (const lhRef value : values) {
    lhPutC(port, ' ');
    lhWrite(value, port);
  }
  return instruction.length();
}

void lhDecodeProcedure(lhRef port, lhRef code, lhRef environment) {
  const RootedVector keep{port, code, environment};
  // Stands for the argument frame the procedure would have when called, with names but no
  // arguments, inside the given environment.
  Root frame = lhNewFrame(lhType::kEnv, environment, kFirstVariable);
  environmentNames(frame) = codeArgumentNames(code);
  for (int32_t offset = 0; offset < stringLength(codeBytecode(code));) {
    const Instruction instruction = fetch(code, offset);
    // Decoding comes before followFrames because an instruction's own operands refer to the frames
    // in force before it runs. The walk goes in byte order and does not follow branches.
    offset += lhDecodeInstruction(port, code, offset, frame);
    followFrames(instruction, code, frame);
  }
}
