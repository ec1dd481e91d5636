// Instructions and literals, gathered into code objects.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "lisp/machine/opcodes.h"
#include "lisp/memory/root.h"

// The most bytes that a code object and those it is nested in can have together.
inline constexpr int32_t kCodeSpace = 40000;
inline constexpr int32_t kMaxOperand = 255;

// A place ahead. The branches to it are chained through their own operands; the chain ends with 0,
// where every code object has an opcode.
struct Label {
  int32_t lastUse = 0;
};

class Assembler {
 public:
  // Where the bytes and the literals of a code object begin, behind those of the enclosing ones.
  struct Base {
    size_t bytes = 0;
    size_t literals = 0;
  };

  // Returns what `endCodeObject` needs to go on with the enclosing code.
  Base beginCodeObject();
  lhRef makeCodeObject(lhRef name, lhRef argumentNames) const;
  void endCodeObject(Base enclosing);

  // The operands must be known to fit a byte.
  void emit(lhOpcode opcode, std::initializer_list<int32_t> operands = {});
  void emitConstant(lhRef value);
  // Literals are shared if they are EQ?.
  int32_t literalIndex(lhRef value);

  int32_t offset() const { return static_cast<int32_t>(bytes_.size() - base_.bytes); }
  void branchTo(lhOpcode opcode, int32_t target);
  void branch(lhOpcode opcode, Label& label);
  void place(Label label);

 private:
  void emitByte(int32_t byte);

  std::vector<uint8_t> bytes_;
  RootedVector literals_;
  Base base_;
};
