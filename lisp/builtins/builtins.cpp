/*
 * Gathers the tables of built-in functions, defines them and finds a function by name and kind.
 * Defining and finding walk the same list of families, in the same order. The search then goes on
 * to the methods of objects and classes, which are not in that list and so are not defined here.
 */
#include "lisp/builtins/builtins.h"

#include "lisp/objects/root_classes.h"

namespace {

// A family has to be listed here to be both defined and found.
constexpr const lhPrimitiveTable* kFamilies[] = {
    // clang-format off
    &lhArithmeticPrimitives,
    &lhBinaryIoPrimitives,
    &lhCharacterPrimitives,
    &lhCompiledTextPrimitives,
    &lhControlPrimitives,
    &lhDebuggingPrimitives,
    &lhForeignPrimitives,
    &lhImagePrimitives,
    &lhInputPrimitives,
    &lhInspectionPrimitives,
    &lhListPrimitives,
    &lhMappingPrimitives,
    &lhOutputPrimitives,
    &lhPackagePrimitives,
    &lhPathPrimitives,
    &lhPredicatePrimitives,
    &lhSearchingPrimitives,
    &lhStreamPrimitives,
    &lhStringPrimitives,
    &lhSymbolPrimitives,
    &lhSystemPrimitives,
    &lhTablePrimitives,
    &lhVectorPrimitives,
    // clang-format on
};

const lhPrimitive* findIn(lhPrimitiveTable table, std::string_view name, lhType kind) {
  for (const lhPrimitive& row : table) {
    // A row without a subr counts as a kXSubr. A row with the right name but the other kind is
    // passed over, and the search goes on.
    const lhType rowKind = row.subr ? lhType::kSubr : lhType::kXSubr;
    if (rowKind == kind && lhUnqualifiedName(row.name) == name) return &row;
  }
  return nullptr;
}

}  // namespace

void lhDefineBuiltins() {
  for (const lhPrimitiveTable* family : kFamilies) lhDefinePrimitives(*family);
}

std::span<const lhPrimitiveTable* const> lhBuiltinFamilies() { return kFamilies; }

const lhPrimitive* lhFindBuiltinFunction(std::string_view name, lhType kind) {
  for (const lhPrimitiveTable* family : kFamilies) {
    if (const lhPrimitive* row = findIn(*family, name, kind)) return row;
  }
  // Reached only when no family has the name, so a family's function hides a method of the same
  // name and kind. Null means that none was found.
  const lhPrimitive* method = findIn(lhObjectMethods, name, kind);
  return method ? method : findIn(lhClassMethods, name, kind);
}
