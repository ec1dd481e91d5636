// Follows every path through the code with a picture of what the procedure has on the two stacks.
// Each instruction must find there what it takes, and paths that meet must agree.

#include "lisp/machine/verifier.h"

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "lisp/machine/opcodes.h"

namespace {

enum class Item : uint8_t { kEntry, kArguments, kVariables, kWord, kValueSet, kCatch, kProtect };

// A pile of items, sharing what lies below its top. Equal piles are the same object.
struct Pile {
  Item top;
  const Pile* below;
  int slots;     // how many elements the current environment is sure to have
  bool guarded;  // holds a catch or a protection, which a return must not pass

  auto key() const { return std::tuple(top, reinterpret_cast<uintptr_t>(below), slots); }
};

class Verifier {
 public:
  Verifier(std::span<const uint8_t> bytes, std::span<const bool> isSymbolLiteral)
      : bytes_(bytes), isSymbolLiteral_(isSymbolLiteral), piles_(bytes.size()) {}

  bool verify() {
    if (isSymbolLiteral_.size() < kFirstLiteral || !reach(0, &entry_)) return false;
    while (!pending_.empty()) {
      const size_t offset = pending_.back();
      pending_.pop_back();
      if (!check(offset)) return false;
    }
    return true;
  }

 private:
  // A null pile stands for a rule that was broken, and stays null through all that follows.

  const Pile* push(const Pile* pile, Item item, std::optional<int> slots = {}) {
    if (!pile) return nullptr;
    const Pile pushed = {item, pile, slots.value_or(pile->slots),
                         pile->guarded || item == Item::kCatch || item == Item::kProtect};
    return &known_.try_emplace(pushed.key(), pushed).first->second;
  }

  static const Pile* pop(const Pile* pile, Item item, int count = 1) {
    for (; pile && count > 0; --count) pile = pile->top == item ? pile->below : nullptr;
    return pile;
  }

  static const Pile* onlyIf(bool holds, const Pile* pile) { return holds ? pile : nullptr; }
  static bool mayLeave(const Pile* pile) { return pile && !pile->guarded; }

  bool reach(size_t offset, const Pile* pile) {
    if (!pile || offset >= bytes_.size()) return false;
    if (piles_[offset]) return piles_[offset] == pile;
    piles_[offset] = pile;
    pending_.push_back(offset);
    return true;
  }

  bool isLiteral(size_t index) const { return index < isSymbolLiteral_.size(); }

  bool check(size_t offset) {
    if (bytes_[offset] >= lhInstructions.size()) return true;  // an error, if it is ever executed
    const size_t next = offset + lhInstructions[bytes_[offset]].length();
    if (next > bytes_.size()) return false;
    const auto opcode = static_cast<lhOpcode>(bytes_[offset]);
    const uint8_t* const b = bytes_.data() + offset + 1;
    const Pile* const pile = piles_[offset];

    using enum lhOpcode;
    const bool bindsArguments =
        opcode == kArgsEqual || opcode == kArgsAtLeast || opcode == kArgsBetween;
    if (bindsArguments != (pile == &entry_)) return false;
    if (bindsArguments) return reach(next, push(pile, Item::kArguments, kFirstVariable + b[0]));

    switch (opcode) {
      case kBranch: return reach(lhBranchTarget(b), pile);
      case kBranchIfTrue:
      case kBranchIfFalse: return reach(lhBranchTarget(b), pile) && reach(next, pile);
      case kCatch: return reach(lhBranchTarget(b), pile) && reach(next, push(pile, Item::kCatch));
      case kReturn: return mayLeave(pile);
      case kTailCall: return mayLeave(pop(pile, Item::kWord, b[0]));
      case kValuesTailCall: return mayLeave(pop(pile, Item::kValueSet));
      default: return reach(next, after(opcode, b, pile));
    }
  }

  // The pile after an instruction that goes on to the next one.
  const Pile* after(lhOpcode opcode, const uint8_t* b, const Pile* pile) {
    // The first two elements of a frame are not for Lisp to see: one may be a cell on the stack.
    const auto isVariable = [](int index) { return index >= kFirstVariable; };
    const auto isOwnVariable = [&](int index) { return isVariable(index) && index < pile->slots; };

    switch (opcode) {
      using enum lhOpcode;
      case kLiteral: return onlyIf(b[0] > 0 && isLiteral(b[0]), pile);  // 0 is the bytecode
      case kGlobalRef:
      case kGlobalSet: return onlyIf(isLiteral(b[0]) && isSymbolLiteral_[b[0]], pile);
      case kEnvRef:
      case kEnvSet: return onlyIf(b[0] == 0 ? isOwnVariable(b[1]) : isVariable(b[1]), pile);
      case kIvarRef:
      case kIvarSet: return onlyIf(b[1] > 0, pile);
      case kOptionalArg:
      case kRestArgs: return onlyIf(isVariable(b[0]) && isOwnVariable(b[1]), pile);
      case kKeywordArg:
        return onlyIf(isLiteral(b[0]) && isVariable(b[1]) && isOwnVariable(b[2]), pile);

      case kPush: return push(pile, Item::kWord);
      case kCall: return pop(pile, Item::kWord, b[0]);
      case kEq:
      case kCons:
      case kSetCar:
      case kSetCdr:
      case kAdd:
      case kSubtract:
      case kMultiply:
      case kQuotient:
      case kLess:
      case kNumberEqual:
      case kGreater: return pop(pile, Item::kWord);

      case kFrame:
        return onlyIf(b[1] >= kFirstVariable && isLiteral(b[2]),
                      push(pop(pile, Item::kWord, b[0]), Item::kVariables, b[0] + b[1]));
      case kValuesFrame:
        return onlyIf(b[0] >= kFirstVariable && isLiteral(b[1]) && isLiteral(b[2]),
                      push(push(pile, Item::kVariables, kFirstVariable), Item::kVariables, b[0]));
      case kUnframe: return pop(pile, Item::kVariables);

      case kValuesPush: return push(pile, Item::kValueSet);
      case kValuesPop:
      case kValuesCall: return pop(pile, Item::kValueSet);

      case kUncatch: return pop(pile, Item::kCatch);
      case kProtect: return push(pile, Item::kProtect);
      case kUnprotect:
        // The protected form's values are usually set aside first.
        if (pile->top != Item::kValueSet) return pop(pile, Item::kProtect);
        return push(pop(pile->below, Item::kProtect), Item::kValueSet);

      default: return pile;
    }
  }

  std::span<const uint8_t> bytes_;
  std::span<const bool> isSymbolLiteral_;
  const Pile entry_ = {Item::kEntry, nullptr, 0, false};
  std::map<std::tuple<Item, uintptr_t, int>, Pile> known_;
  std::vector<const Pile*> piles_;  // before each instruction that has been reached
  std::vector<size_t> pending_;
};

}  // namespace

bool lhVerifyBytecode(std::span<const uint8_t> bytes, std::span<const bool> isSymbolLiteral) {
  return Verifier(bytes, isSymbolLiteral).verify();
}

bool lhVerifyCode(lhRef code) {
  if (elementCount(code) < kFirstLiteral || !isString(codeBytecode(code))) return false;
  if (codeName(code) && !isSymbol(codeName(code))) return false;

  const std::span<const lhRef> literals = elements(code);
  const auto isSymbolLiteral = std::make_unique<bool[]>(literals.size());
  for (size_t i = 0; i < literals.size(); ++i) isSymbolLiteral[i] = isSymbol(literals[i]);
  const std::span<const char> bytes = stringBytes(codeBytecode(code));
  return lhVerifyBytecode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                          {isSymbolLiteral.get(), literals.size()});
}
