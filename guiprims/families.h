// The families of toolkit primitives, each of which has a file of its own.
#pragma once

#include "lisp/machine/primitive.h"

namespace gui {}  // namespace gui
