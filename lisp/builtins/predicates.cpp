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

template <bool (*Test)(lhRef)>
lhRef predicate() {
  return lhBoolean(Test(onlyArg()));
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
    {"NULL?", predicate<isNull>},
    {"NOT", predicate<isNull>},
    {"ATOM?", predicate<isAtom>},
    {"LIST?", predicate<isList>},
    {"END?", isEnd},
    {"PAIR?", predicate<isCons>},
    {"SYMBOL?", predicate<isSymbol>},
    {"BOOLEAN?", predicate<isBoolean>},
    {"NUMBER?", predicate<isNumber>},
    {"REAL?", predicate<isNumber>},
    {"COMPLEX?", predicate<isNumber>},
    {"INTEGER?", predicate<isFixnum>},
    {"RATIONAL?", predicate<isFixnum>},
    {"CHAR?", predicate<isCharacter>},
    {"STRING?", predicate<isString>},
    {"VECTOR?", predicate<isVector>},
    {"TABLE?", predicate<hasAnyType<lhType::kTable>>},
    {"ENVIRONMENT?", predicate<isEnvironment>},
    {"OBJECT?", predicate<isObject>},
    {"PROCEDURE?", predicate<isCallable>},
    {"DEFAULT-OBJECT?", predicate<isDefaultObject>},
    {"EQ?", sameness<lhEq>},
    {"EQV?", sameness<lhEqv>},
    {"EQUAL?", sameness<lhEqual>},
    {"IDENTITY", identity},
};

}  // namespace

constinit const lhPrimitiveTable lhPredicatePrimitives = kPrimitives;
