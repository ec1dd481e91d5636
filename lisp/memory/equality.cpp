#include "lisp/memory/equality.h"

#include <set>
#include <utility>
#include <vector>

namespace {

bool hasParts(lhRef value) { return hasAnyType<lhType::kCons, lhType::kVector>(value); }

// Compares two structures from a work list, so that their depth costs no native stack.
class StructureComparison {
 public:
  bool equal(lhRef a, lhRef b) {
    if (!compareParts({a, b})) return false;
    while (!pending_.empty()) {
      const Couple couple = pending_.back();
      pending_.pop_back();
      if (!compareParts(couple)) return false;
    }
    return true;
  }

 private:
  using Couple = std::pair<lhRef, lhRef>;

  // Remembering a sample of the couples is enough to get out of any cycle, and costs little.
  static constexpr uint64_t kSampleInterval = 1024;

  bool metBefore(const Couple& couple) {
    if (met_.contains(couple)) return true;
    if (++steps_ % kSampleInterval == 0) met_.insert(couple);
    return false;
  }

  // False if the two are seen to differ at once.
  bool compareOrDefer(lhRef a, lhRef b) {
    if (a == b || !hasParts(a)) return lhEqv(a, b);
    pending_.emplace_back(a, b);
    return true;
  }

  bool compareParts(const Couple& couple) {
    const auto [a, b] = couple;
    if (!hasType(b, a->type)) return false;
    if (metBefore(couple)) return true;
    if (isCons(a)) return compareOrDefer(cdr(a), cdr(b)) && compareOrDefer(car(a), car(b));
    if (elementCount(a) != elementCount(b)) return false;
    for (int32_t i = 0; i < elementCount(a); ++i) {
      if (!compareOrDefer(elements(a)[i], elements(b)[i])) return false;
    }
    return true;
  }

  std::vector<Couple> pending_;
  std::set<Couple> met_;
  uint64_t steps_ = 0;
};

}  // namespace

bool lhEqv(lhRef a, lhRef b) {
  if (a == b) return true;
  if (isNumber(a)) return isNumber(b) && numberValue(a) == numberValue(b);
  if (isString(a)) return isString(b) && stringView(a) == stringView(b);
  return isCharacter(a) && isCharacter(b) && characterCode(a) == characterCode(b);
}

bool lhEqual(lhRef a, lhRef b) {
  return a == b || !hasParts(a) ? lhEqv(a, b) : StructureComparison().equal(a, b);
}
