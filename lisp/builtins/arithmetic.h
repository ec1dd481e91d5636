// The arithmetic that the machine falls back on when an operand is no immediate fixnum. Each is
// the primitive of that name, and reads its arguments from the value stack.
#pragma once

#include "lisp/memory/value.h"

lhRef lhAdd();
lhRef lhSubtract();
lhRef lhMultiply();
lhRef lhLess();
lhRef lhNumberEqual();
lhRef lhGreater();
