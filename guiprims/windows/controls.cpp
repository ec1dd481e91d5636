// Making controls. Lisp is not handed the control, only the status of its placement.

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gauge.h>
#include <wx/radiobox.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "guiprims/families.h"
#include "guiprims/toolkit/arguments.h"
#include "guiprims/toolkit/callback.h"
#include "guiprims/toolkit/numbers.h"
#include "guiprims/toolkit/placement.h"
#include "guiprims/windows/bitmaps.h"
#include "guiprims/windows/chit.h"

namespace gui {
namespace {

// The arguments of a creator, which begin with the parent and the id and end with the options.
class Creator : public Args {
 public:
  template <typename T, typename... Rest>
  T& create(const Rest&... arguments) {
    return createWindow<T>(&parent_, id_, arguments...);
  }

  lhRef place(wxWindow& control) { return toLisp(wxlhPlaceWindow(*this, control, id_)); }

  lhRef placeButton(wxWindow& button, lhRef onClick) {
    connectClosure(button, id_, wxEVT_BUTTON, onClick);
    return place(button);
  }

 private:
  wxWindow& parent_ = objectArg<wxWindow>(*this);
  int id_ = fixnum();
};

// (wx-add-button parent id label closure option...)
lhRef addButton() {
  Creator args;
  const wxString label = textArg(args);
  const lhRef onClick = args.closure();
  return args.placeButton(args.create<wxButton>(label), onClick);
}

// (wx-add-color-chit parent id closure option...)
lhRef addColourChit() {
  Creator args;
  return args.place(args.create<chit>(args.closure()));
}

// (wx-add-bitmap-button parent id path type closure option...)
// (wx-add-bitmap-button-xpm parent id lines closure option...)
template <wxBitmap (*TakeBitmap)(Args&)>
lhRef addBitmapButton() {
  Creator args;
  const wxBitmap bitmap = TakeBitmap(args);
  const lhRef onClick = args.closure();
  if (!bitmap.IsOk()) return toLisp(Status::kBadImage);
  return args.placeButton(args.create<wxBitmapButton>(bitmap), onClick);
}

// (wx-add-bitmap parent id path type option...)
// (wx-add-bitmap-xpm parent id lines option...)
template <wxBitmap (*TakeBitmap)(Args&)>
lhRef addBitmap() {
  Creator args;
  const wxBitmap bitmap = TakeBitmap(args);
  if (!bitmap.IsOk()) return toLisp(Status::kBadImage);
  return args.place(args.create<wxStaticBitmap>(bitmap, wxDefaultPosition, bitmap.GetSize()));
}

// (wx-add-static-text parent id text option...)
lhRef addStaticText() {
  Creator args;
  return args.place(args.create<wxStaticText>(textArg(args)));
}

// (wx-add-edit-text parent id text style option...)
lhRef addEditText() {
  Creator args;
  const wxString text = textArg(args);
  const Style style = windowStyle(args.fixnum());
  return args.place(args.create<wxTextCtrl>(text, wxDefaultPosition, wxDefaultSize, style));
}

// (wx-add-checkbox parent id label checked option...)
lhRef addCheckbox() {
  Creator args;
  const wxString label = textArg(args);
  const bool checked = args.flag();
  auto& box = args.create<wxCheckBox>(label);
  box.SetValue(checked);
  return args.place(box);
}

// (wx-add-choice parent id choices option...)
lhRef addChoice() {
  Creator args;
  auto& choice = args.create<wxChoice>(wxDefaultPosition, wxDefaultSize, textListArg(args));
  choice.SetSelection(0);
  return args.place(choice);
}

// (wx-add-radiobox parent id label choices major-dimension style option...)
lhRef addRadiobox() {
  Creator args;
  const wxString label = textArg(args);
  const wxArrayString choices = textListArg(args);
  // The toolkit takes 0 to mean all of them.
  const int major = std::max(args.fixnum(), 0);
  const Style style = windowStyle(args.fixnum());
  return args.place(
      args.create<wxRadioBox>(label, wxDefaultPosition, wxDefaultSize, choices, major, style));
}

// (wx-add-gauge parent id range [style] option...)
lhRef addGauge() {
  Creator args;
  const int range = std::max(args.fixnum(), 0);
  const Style style = gaugeStyle(leadingFixnumOr(args, wxGA_HORIZONTAL));
  return args.place(args.create<wxGauge>(range, wxDefaultPosition, wxDefaultSize, style));
}

// (wx-add-static-line parent id [style] option...)
lhRef addStaticLine() {
  Creator args;
  const Style style = windowStyle(leadingFixnumOr(args, wxLI_HORIZONTAL));
  return args.place(args.create<wxStaticLine>(wxDefaultPosition, wxDefaultSize, style));
}

// (wx-set-bitmap-label window id lines)
lhRef setBitmapLabel() {
  Args args;
  wxWindow* const window = objectOrNullArg<wxWindow>(args);
  wxWindow* const target = windowOrControl(window, args.fixnum());
  const wxBitmap bitmap = xpmArg(args);
  args.end();
  if (!bitmap.IsOk()) return toLisp(Status::kBadImage);
  if (!target) return toLisp(Status::kNoWindow);
  auto* const button = dynamic_cast<wxBitmapButton*>(target);
  if (!button) return toLisp(Status::kUnhandledClass);
  button->SetBitmapLabel(bitmap);
  return toLisp(Status::kOk);
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-ADD-BUTTON", addButton},
    {"WX-ADD-COLOR-CHIT", addColourChit},
    {"WX-ADD-CHOICE", addChoice},
    {"WX-ADD-STATIC-TEXT", addStaticText},
    {"WX-ADD-EDIT-TEXT", addEditText},
    {"WX-ADD-CHECKBOX", addCheckbox},
    {"WX-ADD-STATIC-LINE", addStaticLine},
    {"WX-ADD-GAUGE", addGauge},
    {"WX-ADD-RADIOBOX", addRadiobox},
    {"WX-ADD-BITMAP", addBitmap<bitmapFileArgs>},
    {"WX-ADD-BITMAP-XPM", addBitmap<xpmArg>},
    {"WX-ADD-BITMAP-BUTTON", addBitmapButton<bitmapFileArgs>},
    {"WX-ADD-BITMAP-BUTTON-XPM", addBitmapButton<xpmArg>},
    {"WX-SET-BITMAP-LABEL", setBitmapLabel},
};

}  // namespace

constinit const lhPrimitiveTable kControlPrimitives = kPrimitives;

}  // namespace gui
