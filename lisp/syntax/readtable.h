// The readtable: a vector that gives each character its syntax. An element is WHITE-SPACE,
// CONSTITUENT, NIL for none, or a pair of TERMINATING-MACRO or NON-TERMINATING-MACRO and either a
// procedure or a vector of procedures, which the next character selects from.
#pragma once

#include "lisp/memory/symbols.h"

// Makes it the value of *READTABLE*. The built-in read macros must have been defined.
void lhInitReadtable();

inline lhRef readtableEntry(int character) {
  const lhRef table = symbolValue(lhSymbols.readtable);
  const bool listed = isVector(table) && character >= 0 && character < elementCount(table);
  return listed ? elements(table)[character] : kNil;
}

inline lhRef charClass(int character) {
  const lhRef entry = readtableEntry(character);
  return isCons(entry) ? car(entry) : entry;
}
