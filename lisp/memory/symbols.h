// The symbols that native code refers to, and property lists.
#pragma once

#include "lisp/memory/value.h"

// Found again by name for every workspace, fresh or restored, and kept alive.
struct lhWellKnownSymbols {
  lhRef eval, load, unassigned, package, error, stackPointer;
  lhRef standardInput, standardOutput, errorOutput;
  lhRef fixnumFormat, hexnumFormat, flonumFormat;
  lhRef freePointer;
  // In lambda lists: #!OPTIONAL and #!REST, then those that begin with an ampersand.
  lhRef schemeOptional, schemeRest, optional, rest, key, aux, allowOtherKeys;
  lhRef readtable, nonTerminatingMacro, terminatingMacro, whiteSpace, constituent, singleEscape,
      multipleEscape;
  lhRef quote, function, quasiquote, unquote, unquoteSplicing, dot;
  lhRef otherwise;  // ELSE
  lhRef print, printCase, upcase, downcase;
  lhRef eql, backtrace, initialize;
};
inline lhWellKnownSymbols lhSymbols;

struct lhWellKnownKeywords {
  lhRef internal, external, inherited, uses;
  lhRef key, test, testNot, start, end, start1, end1, start2, end2, count, fromEnd;
};
inline lhWellKnownKeywords lhKeywords;

// Fills both records, `lhTrueObject` and `lhUnboundMarker`.
void lhInternWellKnownSymbols();

inline bool isBound(lhRef symbol) { return symbolValue(symbol) != lhUnboundMarker; }

// Indicators are compared by identity. A missing property is NIL.
lhRef lhGetProp(lhRef symbol, lhRef indicator);
void lhPutProp(lhRef symbol, lhRef value, lhRef indicator);
void lhRemProp(lhRef symbol, lhRef indicator);
