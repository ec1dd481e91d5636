// Expressions to code objects. The compiler expands no macros and runs no Lisp code.
#pragma once

#include "lisp/memory/value.h"

// No open coding and no tail calls, so that every call shows in a backtrace.
inline bool lhDebugMode = false;

// Both keep their arguments alive. The environment is NIL or a frame.
lhRef lhCompileExpression(lhRef expression, lhRef environment);
lhRef lhCompileMethodCode(lhRef selector, lhRef formals, lhRef body, lhRef classEnvironment);
