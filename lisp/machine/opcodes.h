// The instruction set, stated once for the machine, the compiler, the verifier and the decoder.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What the bytes after an opcode mean.
enum class lhOperands : uint8_t {
  kNone,
  kCount,          // a number of arguments
  kSlotPair,       // REST: first argument slot, variable slot
  kLiteral,        // an index into the code object
  kTarget,         // an offset into the bytecode, high byte first
  kVariable,       // depth, index
  kIvar,           // depth of the method's frame, slot of its object
  kOptional,       // argument slot, variable slot
  kKeyword,        // literal keyword, first argument slot, variable slot
  kFrame,          // values already pushed, fresh slots, literal names
  kValuesFrame,    // fresh slots, literal names of the values, literal names of the variables
  kArgumentCount,  // a bound on the number of arguments
  kArgumentRange,  // both bounds
};

// X(identifier, listed name, operands), in opcode order from 0x00. Compiled files depend on it.
#define LH_OPCODES(X)                      \
  X(Nop, "", kNone)                        \
  X(BranchIfTrue, "BRT", kTarget)          \
  X(BranchIfFalse, "BRF", kTarget)         \
  X(Branch, "BR", kTarget)                 \
  X(Literal, "LIT", kLiteral)              \
  X(GlobalRef, "GREF", kLiteral)           \
  X(GlobalSet, "GSET", kLiteral)           \
  X(EnvRef, "EREF", kVariable)             \
  X(IvarRef, "IREF", kIvar)                \
  X(EnvSet, "ESET", kVariable)             \
  X(IvarSet, "ISET", kIvar)                \
  X(Call, "CALL", kCount)                  \
  X(TailCall, "TCALL", kCount)             \
  X(Return, "RETURN", kNone)               \
  X(True, "T", kNone)                      \
  X(False, "NIL", kNone)                   \
  X(Push, "PUSH", kNone)                   \
  X(Close, "CLOSE", kNone)                 \
  X(ArgsEqual, "ARGSEQ", kArgumentCount)   \
  X(ArgsAtLeast, "ARGSGE", kArgumentCount) \
  X(ArgsBetween, "ARGSBT", kArgumentRange) \
  X(OptionalArg, "OPTARG", kOptional)      \
  X(RestArgs, "REST", kSlotPair)           \
  X(KeywordArg, "KEYARG", kKeyword)        \
  X(Atom, "ATOM", kNone)                   \
  X(Eq, "EQ?", kNone)                      \
  X(Null, "NULL?", kNone)                  \
  X(Cons, "CONS", kNone)                   \
  X(Car, "CAR", kNone)                     \
  X(Cdr, "CDR", kNone)                     \
  X(SetCar, "SET-CAR!", kNone)             \
  X(SetCdr, "SET-CDR!", kNone)             \
  X(Delay, "DELAY", kNone)                 \
  X(Add, "+", kNone)                       \
  X(Subtract, "-", kNone)                  \
  X(Multiply, "*", kNone)                  \
  X(Quotient, "QUOTIENT", kNone)           \
  X(Less, "<", kNone)                      \
  X(NumberEqual, "=", kNone)               \
  X(Greater, ">", kNone)                   \
  X(Frame, "FRAME", kFrame)                \
  X(Unframe, "UNFRAME", kNone)             \
  X(Method, "METHOD", kNone)               \
  X(ValuesFrame, "MVFRAME", kValuesFrame)  \
  X(ValuesPush, "MVPUSH", kNone)           \
  X(ValuesCall, "MVCALL", kNone)           \
  X(ValuesTailCall, "MVTCALL", kNone)      \
  X(ValuesPop, "MVPOP", kNone)             \
  X(Catch, "CATCH", kTarget)               \
  X(Uncatch, "UNCATCH", kNone)             \
  X(Protect, "PROTECT", kNone)             \
  X(Unprotect, "UNPROTECT", kNone)         \
  X(TheEnvironment, "THE-ENVIRONMENT", kNone)

enum class lhOpcode : uint8_t {
#define LH_ENUMERATOR(identifier, name, operands) k##identifier,
  LH_OPCODES(LH_ENUMERATOR)
#undef LH_ENUMERATOR
};
static_assert(static_cast<int>(lhOpcode::kTheEnvironment) == 0x34);

struct lhInstruction {
  std::string_view name;  // empty for opcode 0, which is listed as unknown
  lhOperands operands;

  // In bytes, with the opcode.
  constexpr int32_t length() const {
    using enum lhOperands;
    switch (operands) {
      case kNone: return 1;
      case kCount:
      case kLiteral:
      case kArgumentCount: return 2;
      case kKeyword:
      case kFrame:
      case kValuesFrame: return 4;
      default: return 3;
    }
  }
};

// Indexed by opcode. Bytes beyond the table are no instructions.
inline constexpr std::array lhInstructions = {
#define LH_ROW(identifier, name, operands) lhInstruction{name, lhOperands::operands},
    LH_OPCODES(LH_ROW)
#undef LH_ROW
};

constexpr int32_t lhBranchTarget(const uint8_t* operands) { return operands[0] << 8 | operands[1]; }
