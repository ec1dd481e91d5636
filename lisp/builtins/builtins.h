// The engine's own primitives, one table for each family.
#pragma once

#include <string_view>

#include "lisp/machine/primitive.h"

// Defines every family but the host's.
void lhDefineBuiltins();

// The built-in primitive or native method of that kind whose unqualified name this is, or null.
const lhPrimitive* lhFindBuiltinFunction(std::string_view name, lhType kind);

extern const lhPrimitiveTable lhControlPrimitives;
extern const lhPrimitiveTable lhSearchingPrimitives;
extern const lhPrimitiveTable lhMappingPrimitives;
extern const lhPrimitiveTable lhDebuggingPrimitives;
extern const lhPrimitiveTable lhSystemPrimitives;
extern const lhPrimitiveTable lhVectorPrimitives;
