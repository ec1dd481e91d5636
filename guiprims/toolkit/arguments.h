// The kinds of argument that the window primitives share.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/window.h>

#include <array>
#include <vector>

#include "guiprims/toolkit/objects.h"
#include "guiprims/toolkit/text.h"

namespace gui {

// The window itself or the first of its descendants with that id. Null under a null window.
wxWindow* findWindow(wxWindow* window, int id);
wxWindow* findWindowAnywhere(int id);

// As `findWindow`, but an id of -1 stands for the window itself.
inline wxWindow* windowOrControl(wxWindow* window, int id) {
  return id == wxID_ANY ? window : findWindow(window, id);
}

// window id: the control so named, or null.
wxWindow* controlArgs(Args& args);

// A last, optional argument that names the control directly. The search for the id under the
// window is made only if it is missing or null.
wxWindow* objectOrControlArg(Args& args, lhRef window, int id, Absent absent = Absent::kIfNull);

// Both are null for a null pointer.
struct WindowOrSizer {
  wxWindow* window;
  wxSizer* sizer;
};
WindowOrSizer windowOrSizerArg(Args& args);

// An optional integer before an option tail: anything else is left for what follows.
inline bool nextIsFixnum(const Args& args) { return args.more() && isFixnum(args.peek()); }
inline int32_t leadingFixnumOr(Args& args, int32_t otherwise) {
  return nextIsFixnum(args) ? args.fixnum() : otherwise;
}
// [width height], where a width of -2 also means the default size.
wxSize optionalSizeArgs(Args& args);

// The first elements of a list, which must be integers.
template <size_t Count>
std::array<int32_t, Count> leadingIntegers(lhRef list) {
  std::array<int32_t, Count> integers{};
  lhRef rest = list;
  for (int32_t& integer : integers) {
    if (!isCons(rest) || !isFixnum(car(rest))) lhIncorrectType(list);
    integer = fixnumValue(car(rest));
    rest = cdr(rest);
  }
  return integers;
}

// The elements of a list that is not empty, does not loop, and holds only that type.
std::vector<lhRef> listArg(Args& args, bool (*isElement)(lhRef));
wxArrayString textListArg(Args& args);

// (red green blue), each cut to 8 bits.
wxColour colourArg(Args& args);

}  // namespace gui
