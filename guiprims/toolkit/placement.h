// How every creating primitive ends: the new window or sizer is placed as its option tail says.
#pragma once

#include <wx/sizer.h>
#include <wx/window.h>

#include <limits>
#include <utility>

#include "guiprims/toolkit/results.h"
#include "lisp/machine/args.h"

namespace gui {

// A new window, which its parent owns: `new T(parent, id, rest...)` for any id at all.
template <typename T, typename... Rest>
T& createWindow(wxWindow* parent, int id, Rest&&... rest) {
  // A constructor complains of an id that does not fit a Windows message. Nothing else does.
  const bool fits = id >= wxID_ANY && id < std::numeric_limits<int16_t>::max();
  T& window = *new T(parent, fits ? id : wxID_ANY, std::forward<Rest>(rest)...);
  if (!fits) window.SetId(id);
  return window;
}

// Both read all the remaining arguments. The window goes to its parent's sizer or notebook, and
// `id` is the one that Lisp gave it.
Status wxlhPlaceWindow(Args& options, wxWindow& window, int id);
// The sizer goes to the parent's sizer or, without a parent, to the target. It must be Lisp's own
// and must not come to contain itself; otherwise `pointer`, which names it, is an "incorrect type".
Status wxlhPlaceSizer(Args& options, wxWindow* parent, wxSizer* target, lhRef pointer);

// Adds the item with flags as Lisp gives them.
void addToSizer(wxSizer& sizer, wxSizerItem* item, int32_t flags, int32_t border);

}  // namespace gui
