/*
 * Turns a symbol into a depth and a slot while code is being compiled. A Scope holds the innermost
 * of a chain of frames: those of the procedures being compiled come first, and the environment
 * given at the start lies around them, so that one search covers both. Frames get their variables
 * through addVariable, either named at once or as blanks that revealVariable names later. Limits
 * are enforced by throwing CompileError.
 */
#include "lisp/compiler/scope.h"

#include "lisp/compiler/assembler.h"
#include "lisp/compiler/compile_error.h"
#include "lisp/memory/lists.h"
#include "lisp/objects/object.h"

namespace {

// Lisp code can tie an environment or its names into a loop; no search goes further than this.
constexpr int32_t kSearchLimit = 1 << 16;

// Slots follow the order of the names, starting from kFirstVariable.
std::optional<int32_t> slotOf(lhRef symbol, lhRef frame) {
  int32_t slot = kFirstVariable;
  for (const lhRef name : ListElements(environmentNames(frame))) {
    if (name == symbol) return slot;
    if (++slot == kSearchLimit) throw CompileError{"too many environment variables"};
  }
  return std::nullopt;
}

// Depth and slot each have to fit into one operand of the instruction that uses them.
VariableAddress checked(VariableAddress address, lhRef symbol) {
  if (address.depth > kMaxOperand || address.slot > kMaxOperand) {
    throw CompileError{"variable is out of reach - ~S", symbol};
  }
  return address;
}

std::optional<VariableAddress> findInFrame(lhRef symbol, lhRef frame, int32_t depth) {
  // The frame's own names are searched before the instance variables, so a parameter hides an
  // instance variable of the same name.
  if (const auto slot = slotOf(symbol, frame)) return checked({depth, *slot, false}, symbol);
  if (const lhRef cls = lhMethodClass(frame)) {
    if (const auto slot = lhFindIvarIndex(cls, symbol))
      return checked({depth, *slot, true}, symbol);
  }
  return std::nullopt;
}

}  // namespace

lhRef enclosingFrame(lhRef frame) {
  lhRef parent = environmentParent(frame);
  // A frame of this type only stands in for another, so it is stepped over and does not count
  // towards the depth.
  if (hasType(parent, lhType::kMovedStackEnv)) parent = environmentParent(parent);
  return isEnvironment(parent) ? parent : kNil;
}

void Scope::enterFrame(lhType type) { frame_ = lhNewFrame(type, frame_, kFirstVariable); }

void Scope::addVariable(lhRef symbol) {
  // NIL marks a blank entry, and a frame may have several of them.
  if (symbol) requireUnused(symbol);
  // The frame's size is an operand too, and one more than its last slot.
  if (kFirstVariable + lhListLength(names()) >= kMaxOperand) {
    throw CompileError{"too many environment variables"};
  }
  // Allocated before the walk below, so that nothing is allocated while `end` points into the
  // list.
  const lhRef entry = lhNewCons(symbol, kNil);
  lhRef* end = &environmentNames(frame_);
  while (*end) end = &cdr(*end);
  *end = entry;
}

// Names the first blank entry, so callers must reveal variables in slot order. With names (a NIL
// NIL), b takes the second slot. Having no blank left is an error.
void Scope::revealVariable(lhRef symbol) {
  requireUnused(symbol);
  lhRef entry = names();
  while (entry && car(entry)) entry = cdr(entry);
  if (!entry) throw CompileError{"trouble patching argument - ~S", symbol};
  car(entry) = symbol;
}

// Searches outwards from the innermost frame, so inner variables hide outer ones. An empty result
// means that no frame has the symbol.
std::optional<VariableAddress> Scope::find(lhRef symbol) const {
  int32_t depth = 0;
  for (lhRef frame = frame_; frame; frame = enclosingFrame(frame)) {
    if (const auto address = findInFrame(symbol, frame, depth)) return address;
    if (++depth == kSearchLimit) throw CompileError{"environment is nested too deeply"};
  }
  return std::nullopt;
}

// Looks no further than the current frame, so a variable of the same name farther out is not
// found.
std::optional<VariableAddress> Scope::findInInnermostFrame(lhRef symbol) const {
  return findInFrame(symbol, frame_, 0);
}

// Only the current frame matters: a name may be used again in a frame further in.
void Scope::requireUnused(lhRef symbol) const {
  if (slotOf(symbol, frame_)) throw CompileError{"duplicate argument name - ~S", symbol};
}
