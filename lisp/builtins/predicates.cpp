// Tests of type and of sameness.

#include "lisp/builtins/builtins.h"
#include "lisp/memory/equality.h"

namespace {

bool isNull(lhRef value) { return !value; }
bool isAtom(lhRef value) { return !isCons(value); }
bool isBoolean(lhRef value) { return !value || value == lhTrueObject; }
bool isDefaultObject(lhRef value) { return value == lhDefaultObject; }

bool isCallable(lhRef value) {
  using enum lhType;
  return hasAnyType<kClosure, kContinuation, kSubr, kXSubr>(value);
}

// (end? list)
lhRef isEnd() { return lhBoolean(!onlyArg(&Args::list)); }

// (eq? a b)
template <bool (*IsSame)(lhRef, lhRef)>
lhRef sameness() {
  Args args;
  const lhRef a = args.any();
  const lhRef b = args.any();
  args.end();
  return lhBoolean(IsSame(a, b));
}

lhRef identity() { return onlyArg(); }

constexpr lhPrimitive kPrimitives[] = {
    {"NULL?", lhPredicate<isNull>},
    {"NOT", lhPredicate<isNull>},
    {"ATOM?", lhPredicate<isAtom>},
    {"LIST?", lhPredicate<isList>},
    {"END?", isEnd},
    {"PAIR?", lhPredicate<isCons>},
    {"SYMBOL?", lhPredicate<isSymbol>},
    {"BOOLEAN?", lhPredicate<isBoolean>},
    {"NUMBER?", lhPredicate<isNumber>},
    {"REAL?", lhPredicate<isNumber>},
    {"COMPLEX?", lhPredicate<isNumber>},
    {"INTEGER?", lhPredicate<isFixnum>},
    {"RATIONAL?", lhPredicate<isFixnum>},
    {"CHAR?", lhPredicate<isCharacter>},
    {"STRING?", lhPredicate<isString>},
    {"VECTOR?", lhPredicate<isVector>},
    {"TABLE?", lhPredicate<hasAnyType<lhType::kTable>>},
    {"ENVIRONMENT?", lhPredicate<isEnvironment>},
    {"OBJECT?", lhPredicate<isObject>},
    {"PROCEDURE?", lhPredicate<isCallable>},
    {"DEFAULT-OBJECT?", lhPredicate<isDefaultObject>},
    {"EQ?", sameness<lhEq>},
    {"EQV?", sameness<lhEqv>},
    {"EQUAL?", sameness<lhEqual>},
    {"IDENTITY", identity},
};

}  // namespace

constinit const lhPrimitiveTable lhPredicatePrimitives = kPrimitives;
