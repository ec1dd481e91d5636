// A procedure's parameters, checked and sorted by kind.
#pragma once

#include <optional>
#include <vector>

#include "lisp/memory/value.h"

struct Parameter {
  lhRef variable = kNil;
  std::optional<lhRef> init;  // a form
  bool takesDefaultObject = false;
  lhRef suppliedVariable = kNil;
  lhRef keyword = kNil;
};

// Its values are parts of the source or interned keywords, and so need no roots.
struct LambdaList {
  std::vector<lhRef> required;
  std::vector<Parameter> optional;
  lhRef rest = kNil;
  std::vector<Parameter> key;
  std::vector<Parameter> aux;
};

// Takes a proper list, a dotted list or a single symbol.
LambdaList parseLambdaList(lhRef formals);
