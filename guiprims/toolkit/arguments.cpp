/*
 * Turns the arguments of window primitives into toolkit values. Window searches go depth first
 * from a window or from the list of top-level windows, and leave out what isGone reports. The
 * argument readers take values from Args strictly in order, so each must be called at the point
 * where its argument stands. Lists are walked pair by pair, and their elements are checked on the
 * way.
 */
#include "guiprims/toolkit/arguments.h"

#include <wx/sizer.h>

#include <unordered_set>

#include "guiprims/toolkit/destruction.h"

namespace gui {
namespace {

constexpr int32_t kDefaultWidth = -2;

wxWindow* findAmong(const wxWindowList& windows, int id) {
  for (wxWindow* const window : windows) {
    if (wxWindow* const found = findWindow(window, id)) return found;
  }
  return nullptr;
}

}  // namespace

// Unlike the toolkit's search, this passes over a destroyed window that awaits deletion.
wxWindow* findWindow(wxWindow* window, int id) {
  if (!window) return nullptr;
  // A match that is gone ends the search of its branch, since its descendants are gone with it;
  // findAmong then goes on to the siblings.
  if (window->GetId() == id) return isGone(*window) ? nullptr : window;
  return findAmong(window->GetChildren(), id);
}

wxWindow* findWindowAnywhere(int id) { return findAmong(wxTopLevelWindows, id); }

wxWindow* controlArgs(Args& args) {
  wxWindow* const window = objectOrNullArg<wxWindow>(args);
  return findWindow(window, args.fixnum());
}

wxWindow* objectOrControlArg(Args& args, lhRef window, int id, Absent absent) {
  const lhRef object = args.more() ? args.foreignPtr() : kNil;
  args.end();
  if (object && object->foreign.address) return unwrap<wxWindow>(object, absent);
  return findWindow(unwrap<wxWindow>(window, absent), id);
}

WindowOrSizer windowOrSizerArg(Args& args) {
  const lhRef pointer = args.foreignPtr();
  // With kIfNull, findObject refuses a pointer whose object no longer exists; a live object that
  // is no sizer is left to unwrap.
  auto* const sizer = dynamic_cast<wxSizer*>(findObject(pointer, Absent::kIfNull));
  return {sizer ? nullptr : unwrap<wxWindow>(pointer, Absent::kIfNull), sizer};
}

wxSize optionalSizeArgs(Args& args) {
  if (!nextIsFixnum(args)) return wxDefaultSize;
  // Read in separate statements, because C++ does not fix the order in which the arguments of one
  // call are evaluated.
  const int32_t width = args.fixnum();
  const int32_t height = args.fixnum();
  // The height is consumed even when it is dropped: -2 300 gives the default in both directions.
  return width == kDefaultWidth ? wxDefaultSize : wxSize(width, height);
}

std::vector<lhRef> listArg(Args& args, bool (*isElement)(lhRef)) {
  const lhRef list = args.cons();
  std::vector<lhRef> found;
  // Holds the pairs, not their elements, so a value may occur twice but a pair met again means a
  // loop.
  std::unordered_set<lhRef> seen;
  for (lhRef rest = list; isCons(rest); rest = cdr(rest)) {
    // A list that loops cannot be written into the report, so its element stands for it.
    if (!isElement(car(rest)) || !seen.insert(rest).second) lhIncorrectType(car(rest));
    found.push_back(car(rest));
  }
  return found;
}

wxArrayString textListArg(Args& args) {
  wxArrayString texts;
  for (const lhRef text : listArg(args, isString)) texts.push_back(toToolkit(stringText(text)));
  return texts;
}

// The casts wrap around: 256 becomes 0 and -1 becomes 255.
wxColour colourArg(Args& args) {
  const auto [red, green, blue] = leadingIntegers<3>(args.any());
  return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

}  // namespace gui
