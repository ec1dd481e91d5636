// How a primitive reads its arguments.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "lisp/machine/errors.h"
#include "lisp/machine/registers.h"
#include "lisp/memory/stacks.h"
#include "lisp/memory/value.h"

// Reads the running primitive's arguments in order, raising "too few arguments" or "incorrect
// type" as it goes. It only reads: the arguments stay on the value stack, safe from the collector,
// until the primitive returns. Take each one in a statement of its own, since C++ does not fix the
// order in which a call's arguments are evaluated.
class Args {
 public:
  Args() : next_(lhValueStackPtr), end_(lhValueStackPtr + lhArgCount) {}

  bool more() const { return next_ != end_; }
  int32_t remaining() const { return static_cast<int32_t>(end_ - next_); }

  // After the last argument: raises "too many arguments" if there are others.
  void end() const {
    if (more()) lhTooManyArguments();
  }

  lhRef peek() const {
    if (!more()) lhTooFewArguments();
    return *next_;
  }
  // The arguments not yet taken.
  std::span<const lhRef> rest() const { return {next_, end_}; }

  lhRef any() {
    const lhRef value = peek();
    ++next_;
    return value;
  }
  lhRef satisfying(bool (*test)(lhRef)) {
    const lhRef value = any();
    if (!test(value)) lhIncorrectType(value);
    return value;
  }
  lhRef ofType(lhType type) {
    const lhRef value = any();
    if (!hasType(value, type)) lhIncorrectType(value);
    return value;
  }

  lhRef cons() { return satisfying(isCons); }
  lhRef list() { return satisfying(isList); }
  lhRef symbol() { return satisfying(isSymbol); }
  lhRef string() { return satisfying(isString); }
  lhRef vector() { return satisfying(isVector); }
  lhRef closure() { return satisfying(isClosure); }
  lhRef object() { return satisfying(isObject); }
  lhRef foreignPtr() { return satisfying(isForeignPtr); }
  lhRef environment() {
    return satisfying([](lhRef value) { return !value || isEnvironment(value); });
  }

  bool flag() { return any() != kNil; }
  int32_t fixnum() { return fixnumValue(satisfying(isFixnum)); }
  double flonum() { return flonumValue(satisfying(isFlonum)); }
  double number() { return numberValue(satisfying(isNumber)); }
  int32_t character() { return characterCode(satisfying(isCharacter)); }
  // Copies of a string: all of it, or the part before its first NUL.
  std::string bytes() { return std::string(stringView(string())); }
  std::string text() { return stringText(string()); }

  // Optional arguments.
  lhRef anyOr(lhRef otherwise) { return more() ? any() : otherwise; }
  bool flagOr(bool otherwise) { return more() ? flag() : otherwise; }
  int32_t fixnumOr(int32_t otherwise) { return more() ? fixnum() : otherwise; }
  std::string textOr(const char* otherwise) { return more() ? text() : otherwise; }

 private:
  const lhRef* next_;
  const lhRef* end_;
};

// The argument of a primitive that takes just one: `onlyArg(&Args::fixnum)`.
template <typename T = lhRef>
T onlyArg(T (Args::*take)() = &Args::any) {
  Args args;
  T value = (args.*take)();
  args.end();
  return value;
}

inline lhRef onlyArgThat(bool (*test)(lhRef)) {
  Args args;
  const lhRef value = args.satisfying(test);
  args.end();
  return value;
}

// NIL or a frame; a closure stands for its environment.
lhRef lhNextEnvironmentArg(Args& args);

// Keyword arguments are looked for in `args.rest()`, read as keyword, value, keyword, value. The
// first occurrence wins, and keywords that nobody asks for are ignored.

// The value after the keyword, or null if the keyword is not there.
const lhRef* lhLocateKeywordArg(const Args& args, lhRef keyword);
lhRef lhFindKeywordArg(const Args& args, lhRef keyword, lhRef otherwise = kNil);
int32_t lhFindFixnumKeywordArg(const Args& args, lhRef keyword, int32_t otherwise);
lhRef lhFindStringKeywordArg(const Args& args, lhRef keyword, lhRef otherwise);

struct lhTest {
  lhRef procedure;
  bool sense;  // the result that counts as a match
};
// :TEST, or else :TEST-NOT, or else the default.
lhTest lhFindTestKeywordArgs(const Args& args, lhRef otherwise = kNil);
