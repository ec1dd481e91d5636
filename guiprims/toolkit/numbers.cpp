#include "guiprims/toolkit/numbers.h"

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>

#include <span>

namespace gui {
namespace {

// A bit whose meaning has moved to other bits, or to none.
struct Change {
  Style was;
  Style is;
};

constexpr Change kWindowChanges[] = {
    {0x10000, 0},   // no full repaint on resize
    {0x800000, 0},  // no 3D look
};
constexpr Change kDialogChanges[] = {
    {0x1, wxDIALOG_NO_PARENT},
    {0x20, 0},                                     // modal
    {wxSYSTEM_MENU, wxSYSTEM_MENU | wxCLOSE_BOX},  // the one used to bring the other
};
constexpr Change kGaugeChanges[] = {
    {0x10, 0},  // drawn as a progress bar
};
constexpr Change kFileDialogChanges[] = {
    {0x8, 0},  // hide the read-only box
    {0x20, wxFD_MULTIPLE},
    {0x40, wxFD_CHANGE_DIR},
};

Style translate(Style style, std::span<const Change> changes) {
  Style kept = style;
  Style added = 0;
  for (const Change& change : changes) {
    kept &= ~change.was;
    if (style & change.was) added |= change.is;
  }
  return kept | added;
}

struct Axis {
  int centre;
  int end;
};
constexpr Axis kHorizontal = {wxALIGN_CENTRE_HORIZONTAL, wxALIGN_RIGHT};
constexpr Axis kVertical = {wxALIGN_CENTRE_VERTICAL, wxALIGN_BOTTOM};

int firstPresent(int flags, int preferred, int other) {
  return flags & preferred ? preferred : flags & other;
}

// Asked for both the centre and the end, a box takes the end and a grid the centre.
int alignment(int flags, const wxSizer& sizer) {
  if (const auto* const box = dynamic_cast<const wxBoxSizer*>(&sizer)) {
    const Axis across = box->IsVertical() ? kHorizontal : kVertical;
    return firstPresent(flags | (flags & wxCENTRE ? across.centre : 0), across.end, across.centre);
  }
  return firstPresent(flags, kHorizontal.centre, kHorizontal.end) |
         firstPresent(flags, kVertical.centre, kVertical.end);
}

}  // namespace

Style windowStyle(int32_t style) { return translate(style, kWindowChanges); }
Style dialogStyle(int32_t style) { return translate(windowStyle(style), kDialogChanges); }
Style gaugeStyle(int32_t style) { return translate(windowStyle(style), kGaugeChanges); }
Style fileDialogStyle(int32_t style) { return translate(windowStyle(style), kFileDialogChanges); }

wxOrientation orientation(int32_t number) {
  return number == wxVERTICAL ? wxVERTICAL : wxHORIZONTAL;
}

int sizerFlags(int32_t flags, const wxSizer& sizer) {
  const int stretch = firstPresent(flags, wxSHAPED, wxEXPAND);
  return (flags & wxALL) | stretch | (stretch == wxEXPAND ? 0 : alignment(flags, sizer));
}

}  // namespace gui
