// The three senses in which two values are the same. None of them allocates.
#pragma once

#include "lisp/memory/value.h"

inline bool lhEq(lhRef a, lhRef b) { return a == b; }

// Also numbers of equal value, whatever their kinds, equal strings and equal characters.
bool lhEqv(lhRef a, lhRef b);

// Also pairs and vectors whose elements are EQUAL?.
bool lhEqual(lhRef a, lhRef b);
