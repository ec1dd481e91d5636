/*
 * Turns toolkit arrays into Lisp lists through one template, which puts each converted element in
 * front of those before it: a, b, c becomes (c b a).
 */
#include "guiprims/toolkit/results.h"

#include <wx/grid.h>

#include "guiprims/toolkit/text.h"
#include "lisp/memory/lists.h"

namespace gui {
namespace {

template <typename Array, typename Convert>
lhRef reversedList(const Array& array, Convert convert) {
  Root list;
  for (size_t i = 0; i < array.size(); ++i) {
    const lhRef element = convert(array[i]);
    list = lhNewCons(element, list);
  }
  return list;
}

}  // namespace

lhRef wxlhStringArrayToList(const wxArrayString& array) { return reversedList(array, lispString); }

lhRef wxlhIntArrayToList(const wxArrayInt& array) { return reversedList(array, lhNewFixnum); }

lhRef wxlhCellArrayToList(const wxGridCellCoordsArray& array) {
  // The cell in row 2 and column 5 becomes (5 2).
  return reversedList(
      array, [](const wxGridCellCoords& cell) { return lhList(cell.GetCol(), cell.GetRow()); });
}

}  // namespace gui
