#include "lisp/builtins/builtins.h"

namespace {

constexpr const lhPrimitiveTable* kFamilies[] = {
    &lhVectorPrimitives,
};

}  // namespace

void lhDefineBuiltins() {
  for (const lhPrimitiveTable* family : kFamilies) lhDefinePrimitives(*family);
}
