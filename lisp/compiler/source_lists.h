// Taking source forms apart.
#pragma once

#include <string_view>
#include <vector>

#include "lisp/compiler/assembler.h"
#include "lisp/compiler/compile_error.h"
#include "lisp/memory/lists.h"

// The elements of the leading pairs. Each costs at least a byte of code, so a list that is longer
// than the code space, as a circular one is, can be refused unread.
inline std::vector<lhRef> sourceElements(lhRef list) {
  std::vector<lhRef> found;
  for (const lhRef element : ListElements(list)) {
    if (std::ssize(found) == kCodeSpace) throw CompileError{"list is circular or too long"};
    found.push_back(element);
  }
  return found;
}

// The first element of a list that must have one. The complaint shows the list.
inline lhRef requiredFirst(lhRef list, std::string_view complaint) {
  if (!isCons(list)) throw CompileError{complaint, list};
  return car(list);
}

inline lhRef requiredSymbol(lhRef value, std::string_view complaint) {
  if (!isSymbol(value)) throw CompileError{complaint, value};
  return value;
}
