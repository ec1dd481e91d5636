// The variables that a form can see.
#pragma once

#include <cstdint>
#include <optional>

#include "lisp/memory/root.h"

struct VariableAddress {
  int32_t depth;
  int32_t slot;
  bool isIvar;  // the slot is one of the object whose method has the frame at that depth
};

// The frames that the code will make, each as an environment with names but no values. The chain
// goes on into the real environment that the code is compiled for, so one search serves both.
class Scope {
 public:
  explicit Scope(lhRef environment) : frame_(environment) {}

  void enterFrame(lhType type = lhType::kEnv);
  void leaveFrame() { frame_ = environmentParent(frame_); }

  // Of the innermost frame. The list itself becomes a part of the code.
  lhRef names() const { return environmentNames(frame_); }

  // NIL reserves a slot for a variable that is not yet visible.
  void addVariable(lhRef symbol);
  // Names the first reserved slot.
  void revealVariable(lhRef symbol);

  // Nothing for a global variable.
  std::optional<VariableAddress> find(lhRef symbol) const;
  std::optional<VariableAddress> findInInnermostFrame(lhRef symbol) const;

 private:
  void requireUnused(lhRef symbol) const;

  Root frame_;
};

// The frame around this one, wherever it lives by now; NIL if there is none.
lhRef enclosingFrame(lhRef frame);
