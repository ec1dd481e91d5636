// Leaving a computation early: throws, and the way errors reach a catch or a native entry.
#pragma once

#include <span>

#include "lisp/machine/frames.h"
#include "lisp/memory/root.h"

// The exception that carries an unwinding past native frames. Each run of the machine catches it
// and unwinds its own part of the control stack.
struct lhUnwinding {
  lhRef* target = nullptr;  // the end of a catch frame; null to fail the innermost native entry
  RootedVector values;
};

// The innermost catch frame in reach that has this tag, or null.
lhRef* lhFindCatchFrame(lhRef tag);

// Drops frames down to the target and gives it the values. It returns to the loop early if there is
// a cleanup to run on the way, and raises `lhUnwinding` only if the target is outside this run.
void lhUnwindTo(lhRef* target, std::span<const lhRef> values);

// The same to the catch of that tag, as an XSUBR's last act. It is an error if there is none.
void lhThrow(lhRef tag, std::span<const lhRef> values);

// For native code at any depth: to a catch of ERROR, or else to the innermost native entry.
[[noreturn]] void lhThrowError(lhRef value);
[[noreturn]] void lhJumpToErrorTarget();
