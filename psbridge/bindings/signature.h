// A primitive's arguments, written as a list of types.
#pragma once

#include <string>
#include <tuple>

#include "lisp/machine/primitive.h"
#include "psbridge/workers/status.h"

// The kinds of argument.
namespace arg {

struct Integer {
  static int32_t take(Args& args) { return args.fixnum(); }
};

template <int32_t otherwise>
struct IntegerOr {
  static int32_t take(Args& args) { return args.fixnumOr(otherwise); }
};

struct Float {
  static double take(Args& args) { return args.flonum(); }
};

// False for NIL alone.
struct Flag {
  static bool take(Args& args) { return args.flag(); }
};

struct OptionalFlag {
  static bool take(Args& args) { return args.flagOr(false); }
};

// A copy, since the host may let Lisp callbacks run, and so the collector, while it plays an event.
struct Text {
  static std::string take(Args& args) { return args.text(); }
};

// Supplied by the primitive itself.
template <auto value>
struct Fixed {
  static auto take(Args&) { return value; }
};

}  // namespace arg

// Takes all the arguments, in order, so that an error in any comes before the host is troubled.
template <typename... Kinds>
auto takeArguments() {
  Args args;
  std::tuple<decltype(Kinds::take(args))...> values{Kinds::take(args)...};
  args.end();
  return values;
}

inline const char* forWorker(const std::string& text) { return text.c_str(); }

template <typename T>
T forWorker(T value) {
  return value;
}

// The primitive that hands its arguments to a worker and returns what the worker does.
template <auto worker, typename... Kinds>
lhRef calls() {
  const auto call = [](const auto&... values) { return worker(forWorker(values)...); };
  return lhNewFixnum(std::apply(call, takeArguments<Kinds...>()));
}
