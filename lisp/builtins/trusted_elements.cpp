#include "lisp/builtins/trusted_elements.h"

#include <utility>

#include "lisp/machine/verifier.h"
#include "lisp/memory/packages.h"

namespace {

bool suitsSymbol(lhRef symbol, const lhRef* place, lhRef value) {
  if (place == &symbolName(symbol)) return isString(value);
  return place != &symbolPackage(symbol) || !value || isPackage(value);
}

// The chain is all that keeps packages alive, and every search for one must reach its end.
bool suitsPackage(lhRef package, const lhRef* place, lhRef value) {
  if (place == &packageExternals(package) || place == &packageInternals(package)) {
    return isVector(value) && elementCount(value) == kSymbolBuckets;
  }
  return place != &nextPackage(package);
}

// Even sound bytecode is refused: a call may be waiting to return into the middle of the old.
bool suitsCode(lhRef code, lhRef* place, lhRef value) {
  if (place == &codeBytecode(code)) return false;
  const lhRef before = std::exchange(*place, value);
  const bool isSound = lhVerifyCode(code);
  *place = before;
  return isSound;
}

}  // namespace

bool lhMayStoreElement(lhRef cell, int32_t index, lhRef value) {
  lhRef* const place = &elements(cell)[index];
  if (*place == value) return true;
  switch (cell->type) {
    case lhType::kSymbol: return suitsSymbol(cell, place, value);
    case lhType::kPackage: return suitsPackage(cell, place, value);
    case lhType::kCode: return suitsCode(cell, place, value);
    // Code that leaves a frame goes on in its parent, whose size it takes for granted.
    case lhType::kEnv:
    case lhType::kMethodEnv: return place != &environmentParent(cell);
    default: return true;
  }
}
