// Numbers: integers of 32 bits, which wrap, and doubles.

#include "lisp/builtins/arithmetic.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "lisp/builtins/builtins.h"
#include "lisp/builtins/random.h"

namespace {

[[noreturn]] void divisionByZero() { lhSignalError("division by zero"); }
[[noreturn]] void badFloatOperation() { lhSignalError("bad floating point operation"); }

// A number off the heap. Integers are worked on in 64 bits, where no one step can overflow.
struct Number {
  // The cast is where integers wrap: 2147483647 + 1 is 2147483648 in 64 bits and is stored as
  // -2147483648. As each result passes through here, operands stay within 32 bits, and even a
  // product reaches no more than 2^62.
  Number(int64_t n) : isExact(true), integer(static_cast<int32_t>(n)) {}
  Number(double x) : isExact(false), real(x) {}

  double asReal() const { return isExact ? static_cast<double>(integer) : real; }
  int64_t asInteger() const {
    // Being whole is not enough: 4.0 is refused as well.
    if (!isExact) badFloatOperation();
    return integer;
  }
  lhRef boxed() const { return isExact ? toLisp(integer) : toLisp(real); }

  bool isExact;
  int64_t integer = 0;
  double real = 0;
};

Number nextNumber(Args& args) {
  const lhRef value = args.satisfying(isNumber);
  return isFixnum(value) ? Number(int64_t{fixnumValue(value)}) : Number(flonumValue(value));
}

Number onlyNumber() {
  // A new Args starts again at the first argument, which is why callers can count the arguments
  // with one and then read them through another.
  Args args;
  const Number number = nextNumber(args);
  args.end();
  return number;
}

// Exact if both operands are.
template <typename Operation>
Number generic(Number a, Number b) {
  // The type of the operation's result picks the constructor of Number, and with it the exactness.
  // One double makes both operands doubles, so (min 1 2.0) is 1.0 and not 1.
  if (a.isExact && b.isExact) return Operation()(a.integer, b.integer);
  return Operation()(a.asReal(), b.asReal());
}

template <typename Operation>
Number bitwise(Number a, Number b) {
  return Operation()(a.asInteger(), b.asInteger());
}

template <typename Operation>
Number integerDivision(Number a, Number b) {
  // Checked before the divisor is compared with zero, so an inexact dividend is reported first,
  // even over a zero divisor.
  const int64_t dividend = a.asInteger();
  if (b.asInteger() == 0) divisionByZero();
  // In 64 bits, -2147483648 divided by -1 is 2147483648, which then wraps. In 32 bits the division
  // itself would overflow.
  return Operation()(dividend, b.integer);
}

struct Modulo {
  int64_t operator()(int64_t a, int64_t b) const {
    // C++ gives the remainder the sign of the dividend, and this gives it the divisor's. For -7
    // and 3, % yields -1, the signs differ, and the result is 2. For 7 and -3 it is 1 - 3 = -2. A
    // remainder of 0 is left alone.
    const int64_t remainder = a % b;
    return remainder != 0 && (a < 0) != (b < 0) ? remainder + b : remainder;
  }
};
struct Smaller {
  // std::min answers a reference to one of these parameters. The plain auto return type copies it
  // before they go.
  auto operator()(auto a, auto b) const { return std::min(a, b); }
};
struct Larger {
  auto operator()(auto a, auto b) const { return std::max(a, b); }
};

Number ratio(Number a, Number b) {
  // An exact zero is caught here as well, so the % below never divides by zero.
  if (b.asReal() == 0 || std::isnan(b.asReal())) divisionByZero();
  // Stays exact only if nothing is left over: 6 / 3 is 2, but 7 / 2 is 3.5.
  if (a.isExact && b.isExact && a.integer % b.integer == 0) return a.integer / b.integer;
  return a.asReal() / b.asReal();
}

// Inexact even for integers: 2 to the power 3 is 8.0.
Number power(Number a, Number b) { return std::pow(a.asReal(), b.asReal()); }

// (operator number number...), from the left.
template <Number (*Step)(Number, Number)>
lhRef fold() {
  Args args;
  // A lone argument comes back unchanged, since Step never runs. Otherwise each step is finished,
  // and has wrapped, before the next: 2147483647 + 1 + 0.5 is -2147483647.5.
  Number result = nextNumber(args);
  while (args.more()) result = Step(result, nextNumber(args));
  return result.boxed();
}

// (/ number number...)
lhRef divide() {
  if (Args().remaining() != 1) return fold<ratio>();
  const Number x = onlyNumber();
  // One argument asks for the reciprocal. The 1.0 makes it inexact, so 4 gives 0.25, and an exact
  // 1 is let through first to stay exact. Zero is reported by ratio.
  return x.isExact && x.integer == 1 ? x.boxed() : ratio(1.0, x).boxed();
}

// (operator number number...). Arguments after the first that is out of order are not looked at.
template <typename Relation>
lhRef compare() {
  Args args;
  // Doubles hold every 32-bit integer exactly, so mixed comparisons lose nothing. Only neighbours
  // are compared: (/= 1 2 1) is true. A single number is always in order.
  for (double previous = args.number(); args.more();) {
    const double next = args.number();
    if (!Relation()(previous, next)) return kNil;
    previous = next;
  }
  return lhTrueObject;
}

template <int64_t Amount>
lhRef increase() {
  return generic<std::plus<>>(onlyNumber(), Amount).boxed();
}

lhRef magnitude() {
  const Number x = onlyNumber();
  return x.isExact ? toLisp(std::abs(x.integer)) : toLisp(std::abs(x.real));
}

lhRef complement() { return toLisp(~onlyNumber().asInteger()); }

template <typename Relation>
lhRef compareWithZero() {
  return lhBoolean(Relation()(onlyArg(&Args::number), 0.0));
}

template <int LowBit>
lhRef hasLowBit() {
  // In two's complement the lowest bit is 1 for negative odd numbers too, where -3 % 2 would be
  // -1.
  return lhBoolean((onlyNumber().asInteger() & 1) == LowBit);
}

template <bool IsExact>
lhRef hasExactness() {
  return lhBoolean(onlyNumber().isExact == IsExact);
}

template <double (*Function)(double)>
lhRef realFunction() {
  return lhNewFlonum(Function(onlyArg(&Args::number)));
}

double checkedSquareRoot(double x) {
  // A NaN compares false with everything, so it needs a test of its own.
  if (x < 0 || std::isnan(x)) lhSignalError("square root of a negative number");
  return std::sqrt(x);
}

// (atan y [x])
lhRef arcTangent() {
  Args args;
  const double y = args.number();
  // No end() is needed, as more() has just found nothing left.
  if (!args.more()) return lhNewFlonum(std::atan(y));
  const double x = args.number();
  args.end();
  return lhNewFlonum(std::atan2(y, x));
}

// Does not depend on the rounding mode, which is the host's to set.
double roundHalfToEven(double x) { return x - std::remainder(x, 1.0); }

// What does not fit wraps, like every other integer result.
template <double (*Round)(double)>
lhRef roundToInteger() {
  constexpr double kIntegerRange = 0x1p32;
  const double x = onlyArg(&Args::number);
  // A fixnum is already rounded and is answered as it is. The line above has made sure that there
  // is one argument and that it is a number.
  if (isFixnum(onlyArg())) return onlyArg();
  if (!std::isfinite(x)) badFloatOperation();
  // The conversion to int64_t is defined only for values that fit, so fmod first brings the
  // magnitude below 2^32. Whole multiples of 2^32 do not affect the wrapped result: 4294967301.0
  // gives 5. With roundHalfToEven, 2.5 gives 2 and 3.5 gives 4.
  return toLisp(static_cast<int64_t>(std::fmod(Round(x), kIntegerRange)));
}

// (ash integer count) and (lsh integer count): `Word` says what comes in from the left.
template <typename Word>
lhRef shift() {
  constexpr int32_t kWordBits = 32;
  Args args;
  // int32_t keeps the sign and uint32_t makes the value positive, so copies of the sign or zeros
  // come in. Shifting -8 right by one gives -4 with ash and 2147483644 with lsh.
  const int64_t value = static_cast<Word>(args.fixnum());
  // A shift by 64 or more would be undefined. Limiting the count to 32 loses nothing, since by
  // then every bit of the word has been moved out.
  const int32_t count = std::clamp(args.fixnum(), -kWordBits, kWordBits);
  args.end();
  return toLisp(count > 0 ? value << count : value >> -count);
}

// (random bound)
lhRef randomInteger() {
  const auto bound = static_cast<int32_t>(onlyNumber().asInteger());
  if (bound == 0) divisionByZero();
  return lhNewFixnum(lhRandom(bound));
}

// (set-random-seed! integer)
lhRef setRandomSeed() {
  lhSetRandomSeed(onlyArg(&Args::fixnum));
  return onlyArg();
}

constexpr lhPrimitive kPrimitives[] = {
    {"+", lhAdd},
    {"-", lhSubtract},
    {"*", lhMultiply},
    {"/", divide},
    {"QUOTIENT", fold<integerDivision<std::divides<>>>},
    {"REMAINDER", fold<integerDivision<std::modulus<>>>},
    {"MODULO", fold<integerDivision<Modulo>>},
    {"MIN", fold<generic<Smaller>>},
    {"MAX", fold<generic<Larger>>},
    {"EXPT", fold<power>},
    {"LOGAND", fold<bitwise<std::bit_and<>>>},
    {"LOGIOR", fold<bitwise<std::bit_or<>>>},
    {"LOGXOR", fold<bitwise<std::bit_xor<>>>},
    {"LOGNOT", complement},
    {"ASH", shift<int32_t>},
    {"LSH", shift<uint32_t>},
    {"1+", increase<1>},
    {"-1+", increase<-1>},
    {"ABS", magnitude},
    {"SIN", realFunction<std::sin>},
    {"COS", realFunction<std::cos>},
    {"TAN", realFunction<std::tan>},
    {"ASIN", realFunction<std::asin>},
    {"ACOS", realFunction<std::acos>},
    {"ATAN", arcTangent},
    {"EXP", realFunction<std::exp>},
    {"LOG", realFunction<std::log>},
    {"SQRT", realFunction<checkedSquareRoot>},
    {"FLOOR", roundToInteger<std::floor>},
    {"CEILING", roundToInteger<std::ceil>},
    {"TRUNCATE", roundToInteger<std::trunc>},
    {"ROUND", roundToInteger<roundHalfToEven>},
    {"ZERO?", compareWithZero<std::equal_to<>>},
    {"POSITIVE?", compareWithZero<std::greater<>>},
    {"NEGATIVE?", compareWithZero<std::less<>>},
    {"EVEN?", hasLowBit<0>},
    {"ODD?", hasLowBit<1>},
    {"EXACT?", hasExactness<true>},
    {"INEXACT?", hasExactness<false>},
    {"<", lhLess},
    {"<=", compare<std::less_equal<>>},
    {"=", lhNumberEqual},
    {"/=", compare<std::not_equal_to<>>},
    {">=", compare<std::greater_equal<>>},
    {">", lhGreater},
    {"RANDOM", randomInteger},
    {"SET-RANDOM-SEED!", setRandomSeed},
};

}  // namespace

// Without arguments the answer is the neutral element, 0 here and 1 for lhMultiply. fold cannot
// supply it, as it needs a first number.
lhRef lhAdd() { return Args().more() ? fold<generic<std::plus<>>>() : immediate(0); }

lhRef lhMultiply() { return Args().more() ? fold<generic<std::multiplies<>>>() : immediate(1); }

lhRef lhSubtract() {
  // One argument is negated and not folded. Negating a double directly turns 0.0 into -0.0, which
  // subtracting it from 0 would not.
  if (Args().remaining() != 1) return fold<generic<std::minus<>>>();
  const Number x = onlyNumber();
  return x.isExact ? toLisp(-x.integer) : toLisp(-x.real);
}

lhRef lhLess() { return compare<std::less<>>(); }
lhRef lhNumberEqual() { return compare<std::equal_to<>>(); }
lhRef lhGreater() { return compare<std::greater<>>(); }

constinit const lhPrimitiveTable lhArithmeticPrimitives = kPrimitives;
