// How the compiler gives up on a form.
#pragma once

#include <string_view>

#include "lisp/memory/value.h"

// It becomes a Lisp error only at the compiler's entry, so that the error handler, which may
// compile in its turn, does not run on top of a deep recursion.
struct CompileError {
  std::string_view message;  // as for `lhSignalError`
  lhRef value = kNil;        // for its ~S: a part of the source, which keeps it alive
};
