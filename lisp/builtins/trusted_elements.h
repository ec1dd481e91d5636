// Lisp code's access to the elements of any cell, short of those that the engine uses unchecked.
// The index must be in range.
#pragma once

#include <cstdint>

#include "lisp/machine/errors.h"
#include "lisp/memory/makers.h"

// Whether the engine can go on safely with the value in that place.
bool lhMayStoreElement(lhRef cell, int32_t index, lhRef value);

// "incorrect type" for a value that may not be stored.
inline void lhStoreElement(lhRef cell, int32_t index, lhRef value) {
  if (!isVector(cell) && !lhMayStoreElement(cell, index, value)) lhIncorrectType(value);
  elements(cell)[index] = value;
}

// The element; but of bytecode a copy, since any string can be changed.
inline lhRef lhShareElement(lhRef cell, int32_t index) {
  const lhRef& element = elements(cell)[index];
  return isCode(cell) && &element == &codeBytecode(cell) ? lhNewStringCopy(element) : element;
}
