// What the toolkit primitives answer: statuses, truths and lists.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>

#include <cstdint>

#include "lisp/memory/value.h"

class wxGridCellCoordsArray;

namespace gui {

// `toLisp` and `lhReturnValues` take these as they are.
enum class Status : int32_t {
  kOk = 0,
  kNoSizer = -1,
  kNoSourceFile = -1,
  kNothingToPlace = -2,
  kCannotOpen = -2,
  kNoParent = -3,
  kCannotCreate = -3,
  kNotNotebook = -4,
  kBadEditorKind = -6,
  kNoWindow = -7,
  kRefused = -8,
  kBadImage = -10,
  kUnhandledClass = -11,
};

// No primitive here answers #T. Lisp programs rely on which of these two each one uses.
inline lhRef oneOrNil(bool truth) { return truth ? immediate(1) : kNil; }
inline lhRef oneOrZero(bool truth) { return immediate(truth ? 1 : 0); }

// The lists are in reverse order. A cell becomes (column row).
lhRef wxlhStringArrayToList(const wxArrayString& array);
lhRef wxlhIntArrayToList(const wxArrayInt& array);
lhRef wxlhCellArrayToList(const wxGridCellCoordsArray& array);

}  // namespace gui
