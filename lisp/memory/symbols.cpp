/*
 * Binds native variables to Lisp symbols by name and handles property lists. Two tables pair each
 * variable with its name, and interning them finds the symbols that a workspace already has or
 * makes new ones. A property list is flat, with indicators and values in turn, and getting,
 * changing and removing a property share one search that returns the link to a pair.
 */
#include "lisp/memory/symbols.h"

#include "lisp/memory/makers.h"
#include "lisp/memory/packages.h"

namespace {

struct NamedSymbol {
  lhRef* variable;
  std::string_view name;
};

constexpr NamedSymbol kSymbols[] = {
    {&lhSymbols.eval, "EVAL"},
    {&lhSymbols.load, "LOAD"},
    {&lhSymbols.unassigned, "#!UNASSIGNED"},
    {&lhSymbols.package, "*PACKAGE*"},
    {&lhSymbols.error, "ERROR"},
    {&lhSymbols.stackPointer, "%STACK-POINTER"},
    {&lhSymbols.standardInput, "*STANDARD-INPUT*"},
    {&lhSymbols.standardOutput, "*STANDARD-OUTPUT*"},
    {&lhSymbols.errorOutput, "*ERROR-OUTPUT*"},
    {&lhSymbols.fixnumFormat, "*FIXNUM-FORMAT*"},
    {&lhSymbols.hexnumFormat, "*HEXNUM-FORMAT*"},
    {&lhSymbols.flonumFormat, "*FLONUM-FORMAT*"},
    {&lhSymbols.freePointer, "%FREE-POINTER"},
    {&lhSymbols.schemeOptional, "#!OPTIONAL"},
    {&lhSymbols.schemeRest, "#!REST"},
    {&lhSymbols.optional, "&OPTIONAL"},
    {&lhSymbols.rest, "&REST"},
    {&lhSymbols.key, "&KEY"},
    {&lhSymbols.aux, "&AUX"},
    {&lhSymbols.allowOtherKeys, "&ALLOW-OTHER-KEYS"},
    {&lhSymbols.readtable, "*READTABLE*"},
    {&lhSymbols.nonTerminatingMacro, "NON-TERMINATING-MACRO"},
    {&lhSymbols.terminatingMacro, "TERMINATING-MACRO"},
    {&lhSymbols.whiteSpace, "WHITE-SPACE"},
    {&lhSymbols.constituent, "CONSTITUENT"},
    {&lhSymbols.singleEscape, "SINGLE-ESCAPE"},
    {&lhSymbols.multipleEscape, "MULTIPLE-ESCAPE"},
    {&lhSymbols.quote, "QUOTE"},
    {&lhSymbols.function, "FUNCTION"},
    {&lhSymbols.quasiquote, "QUASIQUOTE"},
    {&lhSymbols.unquote, "UNQUOTE"},
    {&lhSymbols.unquoteSplicing, "UNQUOTE-SPLICING"},
    {&lhSymbols.dot, "."},
    {&lhSymbols.otherwise, "ELSE"},
    {&lhSymbols.print, "PRINT"},
    {&lhSymbols.printCase, "*PRINT-CASE*"},
    {&lhSymbols.upcase, "UPCASE"},
    {&lhSymbols.downcase, "DOWNCASE"},
    {&lhSymbols.eql, "EQL"},
    {&lhSymbols.backtrace, "*BACKTRACE*"},
    {&lhSymbols.initialize, "INITIALIZE"},
};
// A field added to the record without a row here fails to compile. Only the counts are compared,
// so a field listed twice would hide one that was left out.
static_assert(std::size(kSymbols) == sizeof(lhWellKnownSymbols) / sizeof(lhRef));

// The names carry no colon; it is the package they are interned in that makes them keywords.
constexpr NamedSymbol kKeywords[] = {
    {&lhKeywords.internal, "INTERNAL"},
    {&lhKeywords.external, "EXTERNAL"},
    {&lhKeywords.inherited, "INHERITED"},
    {&lhKeywords.uses, "USES"},
    {&lhKeywords.key, "KEY"},
    {&lhKeywords.test, "TEST"},
    {&lhKeywords.testNot, "TEST-NOT"},
    {&lhKeywords.start, "START"},
    {&lhKeywords.end, "END"},
    {&lhKeywords.start1, "START1"},
    {&lhKeywords.end1, "END1"},
    {&lhKeywords.start2, "START2"},
    {&lhKeywords.end2, "END2"},
    {&lhKeywords.count, "COUNT"},
    {&lhKeywords.fromEnd, "FROM-END?"},
};
static_assert(std::size(kKeywords) == sizeof(lhWellKnownKeywords) / sizeof(lhRef));

void internAll(std::span<const NamedSymbol> symbols, lhRef package) {
  for (const NamedSymbol& symbol : symbols) {
    // Has to precede the assignment, because it sets the variable to NIL. The package is passed
    // explicitly, since *PACKAGE* is itself in the table and its variable is NIL at that moment.
    lhAddRoot(symbol.variable);
    *symbol.variable = lhInternAndExport(symbol.name, package);
  }
}

lhRef internSelfEvaluating(std::string_view name) {
  const lhRef symbol = lhInternAndExport(name, lhSystemPackage);
  return symbolValue(symbol) = symbol;
}

// The link that leads to the indicator's pair, or null.
lhRef* findProperty(lhRef symbol, lhRef indicator) {
  // Steps over two pairs at a time and stops at a tail that lacks a value, so callers may take
  // `cdr` and its `car` unchecked. In (A 1 B 2), the search for B ends at the link to (B 2).
  for (lhRef* link = &symbolProperties(symbol); isCons(*link) && isCons(cdr(*link));
       link = &cdr(cdr(*link))) {
    if (car(*link) == indicator) return link;
  }
  return nullptr;
}

}  // namespace

// Needs the LISP and KEYWORD packages to exist. The first two variables are not registered as
// roots, because the collector marks them by itself.
void lhInternWellKnownSymbols() {
  lhUnboundMarker = internSelfEvaluating("*UNBOUND*");
  lhTrueObject = internSelfEvaluating("#T");
  internAll(kSymbols, lhSystemPackage);
  internAll(kKeywords, lhKeywordPackage);
}

lhRef lhGetProp(lhRef symbol, lhRef indicator) {
  const lhRef* link = findProperty(symbol, indicator);
  // A property whose stored value is NIL looks the same as a missing one.
  return link ? car(cdr(*link)) : kNil;
}

void lhPutProp(lhRef symbol, lhRef value, lhRef indicator) {
  if (const lhRef* link = findProperty(symbol, indicator)) {
    car(cdr(*link)) = value;
    return;
  }
  // Never read: it keeps both alive through the two allocations below.
  const Root kept[] = {symbol, indicator};
  const lhRef properties = lhNewCons(indicator, lhNewCons(value, symbolProperties(symbol)));
  // The symbol's elements may have moved, so the slot is looked up again. Putting C with value 3
  // on (A 1) gives (C 3 A 1).
  symbolProperties(symbol) = properties;
}

void lhRemProp(lhRef symbol, lhRef indicator) {
  // Drops indicator and value together: removing A from (A 1 B 2) leaves (B 2).
  if (lhRef* link = findProperty(symbol, indicator)) *link = cdr(cdr(*link));
}
