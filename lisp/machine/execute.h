// Running Lisp from the engine's own native code. Hosts use the entries in embed/ instead.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "lisp/memory/value.h"

inline constexpr int kExecutionFailed = -1;

// Applies the procedure in a run of the machine of its own, and leaves the registers and stacks as
// they were. Stores as many of its values as fit, and returns how many there were, or
// `kExecutionFailed` after an error that no catch took. Throws pass through.
int lhExecute(std::span<lhRef> values, lhRef procedure, std::span<const lhRef> arguments);

// The procedure's first value, NIL if it has none. Errors pass through too, to the Lisp code
// around the native caller. To send a message, apply the object to the selector and arguments.
lhRef lhInvokeUntrapped(lhRef procedure, std::initializer_list<lhRef> arguments);
int lhInvokeUntrapped(std::span<lhRef> values, lhRef procedure, std::span<const lhRef> arguments);

// Does native work that no error, abort, throw or continuation can leave. False if one tried.
bool lhWithErrorTarget(const std::function<void()>& work);

// Replaces the workspace from inside a primitive. No native frame that knows the present one may
// see its successor, so all are left first: `replace` is called by the outermost native entry,
// which then fails.
[[noreturn]] void lhLeaveWorkspace(std::function<void()> replace);
