/*
 * Gives the collector one walk over two kinds of root: the chain of `RootLink` objects and a set
 * of registered variable addresses.
 */
#include "lisp/memory/root.h"

#include <unordered_set>

namespace {

std::unordered_set<lhRef*>& registeredVariables() {
  static std::unordered_set<lhRef*> variables;
  return variables;
}

}  // namespace

void lhAddRoot(lhRef* variable) {
  *variable = kNil;
  registeredVariables().insert(variable);
}

bool lhRemoveRoot(lhRef* variable) { return registeredVariables().erase(variable) != 0; }

void lhForEachRoot(const std::function<void(lhRef&)>& visit) {
  RootLink::forEach(std::cref(visit));
  for (lhRef* variable : registeredVariables()) visit(*variable);
}

void lhClearRoots() {
  // Has to come before the set is emptied, as the walk finds the registered variables through it.
  lhForEachRoot([](lhRef& value) { value = kNil; });
  registeredVariables().clear();
}
