/*
 * Sorts a procedure's formals by eating the list from the front: each taking helper gets the rest
 * of the list by reference and moves it past what it has read. The sections are tried once, in the
 * order required, optional, rest, key, aux. A marker that comes out of order or twice is therefore
 * left over, and is rejected as a bad tail. The parse functions check a single entry each and turn
 * it into a symbol or a Parameter.
 */
#include "lisp/compiler/lambda_list.h"

#include "lisp/compiler/source_lists.h"
#include "lisp/memory/packages.h"
#include "lisp/memory/symbols.h"

namespace {

// Both spellings of the optional and rest markers count, so either ends the section before it.
bool isMarker(lhRef value) {
  return value == lhSymbols.schemeOptional || value == lhSymbols.schemeRest ||
         value == lhSymbols.optional || value == lhSymbols.rest || value == lhSymbols.key ||
         value == lhSymbols.aux || value == lhSymbols.allowOtherKeys;
}

// Leaves `formals` alone unless its first element is this very marker.
bool takeMarker(lhRef& formals, lhRef marker) {
  if (!isCons(formals) || car(formals) != marker) return false;
  formals = cdr(formals);
  return true;
}

// Takes the entries before the next marker.
template <typename T>
std::vector<T> takeSection(lhRef& formals, T (*parse)(lhRef entry)) {
  std::vector<T> section;
  // `formals` moves along with the loop, so that it ends at the marker or at the tail: for (a b .
  // c) it is left as the symbol c.
  for (const lhRef entry : sourceElements(formals)) {
    if (isMarker(entry)) break;
    section.push_back(parse(entry));
    formals = cdr(formals);
  }
  return section;
}

// variable, or (variable [init ...]). The variable is left to the caller to check.
Parameter parseWithInit(lhRef entry) {
  Parameter parameter;
  parameter.variable = isCons(entry) ? car(entry) : entry;
  // A missing init differs from an init of NIL: (x) leaves it empty, while (x NIL) holds the form
  // NIL.
  if (isCons(entry) && cdr(entry)) {
    parameter.init = requiredFirst(cdr(entry), "expecting init expression");
  }
  return parameter;
}

// The same, with (variable init supplied-p) too.
Parameter parseWithSupplied(lhRef entry) {
  Parameter parameter = parseWithInit(entry);
  // An init proves that the entry has at least two elements, so taking the cdr twice is in order.
  // In (b 5 b-given) the rest is (b-given).
  if (const lhRef afterInit = parameter.init ? cdr(cdr(entry)) : kNil) {
    parameter.suppliedVariable =
        requiredSymbol(requiredFirst(afterInit, "expecting supplied-p variable"),
                       "supplied-p variable must be a symbol - ~S");
  }
  return parameter;
}

lhRef parseRequired(lhRef entry) { return requiredSymbol(entry, "variable must be a symbol - ~S"); }

Parameter parseSchemeOptional(lhRef entry) {
  Parameter parameter;
  parameter.variable = requiredSymbol(entry, "#!optional argument must be a symbol - ~S");
  // There is no init form here; an absent argument gets the default object instead.
  parameter.takesDefaultObject = true;
  return parameter;
}

Parameter parseOptional(lhRef entry) {
  const Parameter parameter = parseWithSupplied(entry);
  requiredSymbol(parameter.variable, "&optional variable must be a symbol - ~S");
  return parameter;
}

// In a list, the variable may be given as (keyword variable).
Parameter parseKey(lhRef entry) {
  Parameter parameter = parseWithSupplied(entry);
  // For ((color c) 5) the keyword is the symbol color, just as written, and the variable is c. For
  // color or (color 5) the keyword is still unset here and is made from the variable's name below.
  if (const lhRef names = parameter.variable; isCons(entry) && isList(names)) {
    constexpr std::string_view kIncomplete = "expecting keyword variable";
    parameter.keyword =
        requiredSymbol(requiredFirst(names, kIncomplete), "&key keyword must be a symbol - ~S");
    parameter.variable = requiredFirst(cdr(names), kIncomplete);
  }
  requiredSymbol(parameter.variable, "&key variable must be a symbol - ~S");
  if (!parameter.keyword) {
    parameter.keyword = lhInternKeyword(stringView(symbolName(parameter.variable)));
  }
  return parameter;
}

Parameter parseAux(lhRef entry) {
  const Parameter parameter = parseWithInit(entry);
  requiredSymbol(parameter.variable, "&aux variable must be a symbol - ~S");
  return parameter;
}

lhRef takeRestVariable(lhRef& formals) {
  // The variable must directly follow its marker, so neither the end of the list nor another
  // marker will do.
  if (!isCons(formals) || isMarker(car(formals))) {
    throw CompileError{"expecting the &rest variable - ~S", formals};
  }
  const lhRef variable = requiredSymbol(car(formals), "&rest variable must be a symbol - ~S");
  formals = cdr(formals);
  return variable;
}

}  // namespace

LambdaList parseLambdaList(lhRef formals) {
  LambdaList list;
  list.required = takeSection(formals, parseRequired);
  // One procedure can use either style of optional parameters, but not both.
  if (takeMarker(formals, lhSymbols.optional)) {
    list.optional = takeSection(formals, parseOptional);
  } else if (takeMarker(formals, lhSymbols.schemeOptional)) {
    list.optional = takeSection(formals, parseSchemeOptional);
  }
  if (takeMarker(formals, lhSymbols.rest) || takeMarker(formals, lhSymbols.schemeRest)) {
    list.rest = takeRestVariable(formals);
  }
  if (takeMarker(formals, lhSymbols.key)) {
    list.key = takeSection(formals, parseKey);
    // May be absent, so the result is ignored. The marker is only passed over and leaves no trace
    // in the list.
    takeMarker(formals, lhSymbols.allowOtherKeys);
  }
  if (takeMarker(formals, lhSymbols.aux)) list.aux = takeSection(formals, parseAux);

  // A symbol as the tail acts as the rest variable, both in (a . r) and for formals that are just
  // r. After an explicit rest variable such a tail is an error. An empty tail leaves `rest` as
  // NIL.
  if (!list.rest && isSymbol(formals)) {
    list.rest = formals;
  } else if (formals) {
    throw CompileError{"bad argument list tail - ~S", formals};
  }
  return list;
}
