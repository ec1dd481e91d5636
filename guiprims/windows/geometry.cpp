// The size, position and state of windows, and their end.

#include <wx/sizer.h>
#include <wx/weakref.h>

#include "guiprims/families.h"
#include "guiprims/toolkit/arguments.h"
#include "guiprims/toolkit/destruction.h"

namespace gui {
namespace {

constexpr int32_t kFitToChildren = 1;
constexpr int32_t kFitToSizer = 2;

lhRef wxlhSizeToList(const wxWindow& window) {
  const wxSize size = window.GetSize();
  return lhList(size.x, size.y);
}

lhRef wxlhPositionToList(const wxWindow& window) {
  const wxPoint position = window.GetPosition();
  return lhList(position.x, position.y);
}

// (wx-get-size window [id]) => size position
// (wx-get-position window [id]) => position size
template <lhRef (*First)(const wxWindow&), lhRef (*Second)(const wxWindow&)>
void getGeometry() {
  Args args;
  auto* const window = objectOrNullArg<wxWindow>(args);
  const wxWindow* const target = windowOrControl(window, args.fixnumOr(wxID_ANY));
  args.end();
  if (!target) return lhReturnValues(kNil, kNil);
  const Root first = First(*target);
  lhReturnValues(first, Second(*target));
}

// (wx-set-size window (x y) (width height) [id])
void setSize() {
  Args args;
  auto* const window = objectOrNullArg<wxWindow>(args);
  const auto [x, y] = leadingIntegers<2>(args.any());
  const auto [width, height] = leadingIntegers<2>(args.any());
  wxWindow* const target = windowOrControl(window, args.fixnumOr(wxID_ANY));
  args.end();
  if (target) target->SetSize(x, y, width, height, wxSIZE_AUTO);
  lhReturnValues();
}

// (wx-refresh window)
void refresh() {
  onlyObjectArg<wxWindow>().Refresh();
  lhReturnValues();
}

// (wx-window-fit window flags)
void fitWindow() {
  Args args;
  auto& window = objectArg<wxWindow>(args);
  const int32_t flags = args.fixnum();
  args.end();
  if ((flags & kFitToChildren) && !window.GetChildren().empty()) window.Fit();
  if ((flags & kFitToSizer) && window.GetSizer()) window.GetSizer()->Fit(&window);
  lhReturnValues();
}

// (wx-sizer-fit sizer window)
void fitToSizer() {
  Args args;
  auto& sizer = objectArg<wxSizer>(args);
  auto& window = objectArg<wxWindow>(args);
  args.end();
  sizer.Fit(&window);
  lhReturnValues();
}

// (wx-sizer-set-item-min-size sizer window width height [id]): an id that names no window is the
// position of the item.
void setItemMinSize() {
  Args args;
  auto& sizer = objectArg<wxSizer>(args);
  auto* const window = objectOrNullArg<wxWindow>(args);
  const int width = args.fixnum();
  const int height = args.fixnum();
  const int id = args.fixnumOr(wxID_ANY);
  args.end();
  if (wxWindow* const target = id > 0 ? findWindow(window, id) : window) {
    sizer.SetItemMinSize(target, width, height);
  } else if (id >= 0 && std::cmp_less(id, sizer.GetItemCount())) {
    sizer.SetItemMinSize(static_cast<size_t>(id), width, height);
  }
  lhReturnValues();
}

// (wx-layout window-or-sizer)
void layout() {
  Args args;
  const WindowOrSizer target = windowOrSizerArg(args);
  args.end();
  if (target.sizer) target.sizer->Layout();
  if (target.window) target.window->Layout();
  lhReturnValues();
}

// (wx-show window id flag [object]), (wx-enable window id flag [object])
template <bool (wxWindowBase::*Set)(bool)>
void setState() {
  Args args;
  const lhRef window = args.foreignPtr();
  const int id = args.fixnum();
  const bool state = args.flag();
  if (wxWindow* const target = objectOrControlArg(args, window, id)) (target->*Set)(state);
  lhReturnValues();
}

// (wx-destroy window id [object])
void destroy() {
  Args args;
  const lhRef window = args.foreignPtr();
  const int id = args.fixnum();
  wxWindow* const target = objectOrControlArg(args, window, id, Absent::kIfNullOrStale);
  if (target) destroyWindow(*target);
  lhReturnValues();
}

// (wx-destroy-children window)
void destroyChildren() {
  std::vector<wxWeakRef<wxWindow>> children;
  if (auto* const window = unwrap<wxWindow>(onlyArg(&Args::foreignPtr), Absent::kIfNullOrStale)) {
    for (wxWindow* const child : window->GetChildren()) children.emplace_back(child);
  }
  for (const wxWeakRef<wxWindow>& child : children) {
    if (child) destroyWindow(*child);
  }
  lhReturnValues();
}

// (wx-find-window-by-id id [window]), (wx-find-window-by-id window id)
lhRef findWindowById() {
  Args args;
  const bool windowIsFirst = isForeignPtr(args.peek());
  wxWindow* window = windowIsFirst ? objectOrNullArg<wxWindow>(args) : nullptr;
  const int id = args.fixnum();
  if (!windowIsFirst && args.more()) window = objectOrNullArg<wxWindow>(args);
  args.end();
  const wxWindow* const found = window ? findWindow(window, id) : findWindowAnywhere(id);
  return found ? wrap("wxWindow", found) : kNil;
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-GET-POSITION", getGeometry<wxlhPositionToList, wxlhSizeToList>},
    {"WX-GET-SIZE", getGeometry<wxlhSizeToList, wxlhPositionToList>},
    {"WX-SET-SIZE", setSize},
    {"WX-REFRESH", refresh},
    {"WX-WINDOW-FIT", fitWindow},
    {"WX-SIZER-FIT", fitToSizer},
    {"WX-SIZER-SET-ITEM-MIN-SIZE", setItemMinSize},
    {"WX-LAYOUT", layout},
    {"WX-SHOW", setState<&wxWindowBase::Show>},
    {"WX-ENABLE", setState<&wxWindowBase::Enable>},
    {"WX-DESTROY", destroy},
    {"WX-DESTROY-CHILDREN", destroyChildren},
    {"WX-FIND-WINDOW-BY-ID", findWindowById},
};

}  // namespace

constinit const lhPrimitiveTable kGeometryPrimitives = kPrimitives;

}  // namespace gui
