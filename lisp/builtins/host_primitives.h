// The primitives that reach out of the process: SYSTEM and LOAD-LIBRARY.
#pragma once

#include <string_view>

#include "lisp/machine/primitive.h"

extern const lhPrimitiveTable lhHostSubrs;

void lhDefineHostPrimitives();

// One of these, or else one that the host's hook knows, of that name and kind. Null if none is.
const lhPrimitive* lhHostFindFunction(std::string_view name, lhType kind);
