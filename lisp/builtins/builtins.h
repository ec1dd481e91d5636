// The engine's own primitives, one table for each family.
#pragma once

#include <span>
#include <string_view>

#include "lisp/machine/primitive.h"

// Defines every family but the host's.
void lhDefineBuiltins();
// Those families.
std::span<const lhPrimitiveTable* const> lhBuiltinFamilies();

// The built-in primitive or native method of that kind whose unqualified name this is, or null.
const lhPrimitive* lhFindBuiltinFunction(std::string_view name, lhType kind);

// (name value): the primitive that asks the test.
template <bool (*Test)(lhRef)>
lhRef lhPredicate() {
  return lhBoolean(Test(onlyArg()));
}

extern const lhPrimitiveTable lhArithmeticPrimitives;
extern const lhPrimitiveTable lhBinaryIoPrimitives;
extern const lhPrimitiveTable lhCharacterPrimitives;
extern const lhPrimitiveTable lhCompiledTextPrimitives;
extern const lhPrimitiveTable lhControlPrimitives;
extern const lhPrimitiveTable lhDebuggingPrimitives;
extern const lhPrimitiveTable lhForeignPrimitives;
extern const lhPrimitiveTable lhImagePrimitives;
extern const lhPrimitiveTable lhInputPrimitives;
extern const lhPrimitiveTable lhInspectionPrimitives;
extern const lhPrimitiveTable lhListPrimitives;
extern const lhPrimitiveTable lhMappingPrimitives;
extern const lhPrimitiveTable lhOutputPrimitives;
extern const lhPrimitiveTable lhPackagePrimitives;
extern const lhPrimitiveTable lhPathPrimitives;
extern const lhPrimitiveTable lhPredicatePrimitives;
extern const lhPrimitiveTable lhSearchingPrimitives;
extern const lhPrimitiveTable lhStreamPrimitives;
extern const lhPrimitiveTable lhStringPrimitives;
extern const lhPrimitiveTable lhSymbolPrimitives;
extern const lhPrimitiveTable lhSystemPrimitives;
extern const lhPrimitiveTable lhTablePrimitives;
extern const lhPrimitiveTable lhVectorPrimitives;
