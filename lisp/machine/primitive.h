// Native primitives: all that is needed to write one and to give it a name.
//
// A SUBR is `lhRef f()` and returns its value. An XSUBR is `void f()` and ends by calling
// `lhReturnValues`. Both read their arguments with `Args`.
#pragma once

#include <span>
#include <string_view>

#include "lisp/machine/args.h"
#include "lisp/memory/lists.h"
#include "lisp/memory/makers.h"

// A row of a family's table. The function's own type says which kind of primitive it is.
struct lhPrimitive {
  constexpr lhPrimitive(const char* lispName, lhSubr function) : name(lispName), subr(function) {}
  constexpr lhPrimitive(const char* lispName, lhXSubr function) : name(lispName), xsubr(function) {}

  const char* name;
  lhSubr subr = nullptr;
  lhXSubr xsubr = nullptr;
};
using lhPrimitiveTable = std::span<const lhPrimitive>;

// Binds and exports the name in the current package, or in the package that it begins with, as in
// "LOOM:MEMBER", which is made if need be.
void lhDefineSubr(std::string_view name, lhSubr function);
void lhDefineXSubr(std::string_view name, lhXSubr function);
void lhDefinePrimitives(lhPrimitiveTable table);

// The part of a primitive's name after its package.
std::string_view lhUnqualifiedName(std::string_view name);

// Drops the running XSUBR's arguments and hands these values to its caller. It must be the last
// thing that the primitive does.
void lhReturnValueSpan(std::span<const lhRef> values);

// The same for Lisp values and anything that `toLisp` takes: lhReturnValues(name, status).
template <typename... T>
void lhReturnValues(const T&... values) {
  lhReturnValueSpan(toLispValues(values...));
}
