// What controls hold: their values, selections and colours.

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/gauge.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "guiprims/families.h"
#include "guiprims/toolkit/arguments.h"
#include "guiprims/toolkit/deferral.h"
#include "guiprims/toolkit/results.h"

namespace gui {
namespace {

// A choice or a radio box.
wxItemContainerImmutable* asItemList(wxWindow& control) {
  // Null stands for every other class, and callers take it to mean that the control is not
  // handled.
  if (auto* const choice = dynamic_cast<wxChoice*>(&control)) return choice;
  return dynamic_cast<wxRadioBox*>(&control);
}

// The first test is needed because std::cmp_less compares by value and finds -1 less than any
// count. Of 3 items, -1 fails the first test and 3 the second.
bool isIndex(int index, size_t count) { return index >= 0 && std::cmp_less(index, count); }

// Each reader and writer answers nothing, or false, for a class that it does not handle.

std::optional<lhRef> readValue(wxWindow& control) {
  if (auto* const box = dynamic_cast<wxCheckBox*>(&control)) return oneOrNil(box->GetValue());
  if (auto* const field = dynamic_cast<wxTextCtrl*>(&control)) return lispString(field->GetValue());
  // With nothing selected this is an empty string, whereas readSelection answers -1.
  if (auto* const items = asItemList(control)) return lispString(items->GetStringSelection());
  return std::nullopt;
}

std::optional<lhRef> readSelection(wxWindow& control) {
  if (auto* const box = dynamic_cast<wxCheckBox*>(&control)) return oneOrNil(box->GetValue());
  if (auto* const field = dynamic_cast<wxTextCtrl*>(&control)) {
    wxTextPos from = 0;
    wxTextPos to = 0;
    field->GetSelection(&from, &to);
    // The positions lie between characters. With "ell" selected in "hello" the list is ("ell" 1
    // 4). Without a selection the text is empty and both positions are the caret's.
    return lhList(lispString(field->GetStringSelection()), from, to);
  }
  if (auto* const items = asItemList(control)) return toLisp(items->GetSelection());
  if (auto* const book = dynamic_cast<wxNotebook*>(&control)) return toLisp(book->GetSelection());
  return std::nullopt;
}

// Nothing is changed until all the arguments have been checked.
template <typename T>
T last(Args& args, T value) {
  // The value is an argument of this function, so it has been read by the time the list is ended,
  // and the caller uses it only after that. A surplus argument is thus noticed before the control
  // changes.
  args.end();
  return value;
}

// Each branch reads the arguments that its class needs, so the class must be known first. For a
// class without a branch, nothing is read.
bool writeValue(wxWindow& control, Args& args) {
  if (auto* const field = dynamic_cast<wxTextCtrl*>(&control)) {
    field->SetValue(last(args, textArg(args)));
  } else if (auto* const label = dynamic_cast<wxStaticText*>(&control)) {
    label->SetLabel(last(args, textArg(args)));
  } else if (auto* const box = dynamic_cast<wxCheckBox*>(&control)) {
    box->SetValue(last(args, args.flag()));
  } else if (auto* const choice = dynamic_cast<wxChoice*>(&control)) {
    // Read in a statement of its own, since C++ does not fix the order in which the arguments of
    // one call are evaluated.
    const int index = args.fixnum();
    const wxString text = last(args, textArg(args));
    // An index out of range changes nothing, yet the answer is still true, so Lisp receives kOk.
    if (isIndex(index, choice->GetCount())) choice->SetString(index, text);
  } else if (auto* const gauge = dynamic_cast<wxGauge*>(&control)) {
    // With a range of 100, 150 becomes 100 and -5 becomes 0.
    gauge->SetValue(std::clamp(last(args, args.fixnum()), 0, gauge->GetRange()));
  } else {
    return false;
  }
  return true;
}

bool writeSelection(wxWindow& control, Args& args) {
  if (auto* const field = dynamic_cast<wxTextCtrl*>(&control)) {
    // The start must be read before the end, and inside one call that order would not be certain.
    const int from = args.fixnum();
    field->SetSelection(from, last(args, args.fixnum()));
  } else if (auto* const box = dynamic_cast<wxCheckBox*>(&control)) {
    box->SetValue(last(args, args.flag()));
  } else if (auto* const choice = dynamic_cast<wxChoice*>(&control)) {
    const int index = last(args, args.fixnum());
    // Here an index out of range clears the selection. Notebooks and radio boxes, below, keep the
    // one they have.
    choice->SetSelection(isIndex(index, choice->GetCount()) ? index : wxNOT_FOUND);
  } else if (auto* const book = dynamic_cast<wxNotebook*>(&control)) {
    const int index = last(args, args.fixnum());
    // Unlike ChangeSelection, this sends the page-changing events, so handlers for them can run
    // before the primitive returns.
    if (isIndex(index, book->GetPageCount())) book->SetSelection(index);
  } else if (auto* const buttons = dynamic_cast<wxRadioBox*>(&control)) {
    const int index = last(args, args.fixnum());
    if (isIndex(index, buttons->GetCount())) buttons->SetSelection(index);
  } else {
    return false;
  }
  return true;
}

lhRef failure(const wxWindow* control) {
  // A null control was not found at all. Any other was found, but its class is not handled.
  return toLisp(control ? Status::kUnhandledClass : Status::kNoWindow);
}

// (wx-get-value window id [object]), (wx-get-selection window id [object]) => result status
template <std::optional<lhRef> (*Read)(wxWindow&)>
void get() {
  Args args;
  const lhRef window = args.foreignPtr();
  const int id = args.fixnum();
  wxWindow* const control = objectOrControlArg(args, window, id);
  // No result can mean a missing control or a class that Read does not handle. failure() tells
  // them apart by the pointer.
  const std::optional<lhRef> result = control ? Read(*control) : std::nullopt;
  if (!result) return lhReturnValues(kNil, failure(control));
  lhReturnValues(*result, Status::kOk);
}

// (wx-set-value window id argument...), (wx-set-selection window id argument...)
template <bool (*Write)(wxWindow&, Args&)>
lhRef set() {
  Args args;
  wxWindow* const control = controlArgs(args);
  if (control && Write(*control, args)) return toLisp(Status::kOk);
  last(args, args.any());
  return failure(control);
}

// (wx-set-string-selection window id text)
lhRef setStringSelection() {
  Args args;
  wxWindow* const control = controlArgs(args);
  // Read and checked before the control is looked at, so a bad argument is reported even when
  // there is no such control.
  const wxString text = last(args, textArg(args));
  wxItemContainerImmutable* const items = control ? asItemList(*control) : nullptr;
  if (!items) return failure(control);
  // A text that matches no item leaves the selection as it was, and the answer is still kOk.
  items->SetStringSelection(text);
  return toLisp(Status::kOk);
}

// (wx-gauge-set-range window range [id])
lhRef setGaugeRange() {
  Args args;
  auto* const window = objectOrNullArg<wxWindow>(args);
  const int range = args.fixnum();
  const int id = last(args, args.fixnumOr(wxID_ANY));
  // Without an id, or with a negative one, the window itself must be the gauge. Otherwise the
  // gauge is looked up by its id. The cast turns a null pointer and a window of another class
  // alike into null, so both answer kNoWindow.
  auto* const gauge = dynamic_cast<wxGauge*>(id < 0 ? window : findWindow(window, id));
  if (!gauge) return toLisp(Status::kNoWindow);
  gauge->SetRange(std::max(range, 0));
  return toLisp(Status::kOk);
}

lhRef colourToList(const wxColour& colour) {
  // Alpha is left out: the list holds three numbers, each from 0 to 255.
  return lhList(colour.Red(), colour.Green(), colour.Blue());
}

// (wx-set-colour window id colour), (wx-set-background-colour window id colour)
template <bool (wxWindowBase::*Set)(const wxColour&)>
lhRef setColour() {
  // Set points to a virtual member function, so the call below still reaches the override of the
  // control's own class.
  Args args;
  wxWindow* const control = controlArgs(args);
  const wxColour colour = last(args, colourArg(args));
  if (!control) return toLisp(Status::kNoWindow);
  (control->*Set)(colour);
  return toLisp(Status::kOk);
}

// (wx-get-background-colour window id) => colour status
void getBackgroundColour() {
  Args args;
  const wxWindow* const control = last(args, controlArgs(args));
  if (!control) return lhReturnValues(kNil, Status::kNoWindow);
  lhReturnValues(colourToList(control->GetBackgroundColour()), Status::kOk);
}

// (wx-colour-dialog parent [colour])
lhRef chooseColour() {
  Args args;
  auto* const parent = objectOrNullArg<wxWindow>(args);
  wxColourData data;
  // Without a colour argument, the dialog opens on black.
  data.SetColour(last(args, args.more() ? colourArg(args) : *wxBLACK));
  data.SetChooseFull(true);
  // ShowModal runs an event loop of its own, in which handlers can be called. The scope is
  // declared before the dialog, so it also covers the dialog's destruction.
  const HandlerScope scope;
  wxColourDialog dialog(parent, &data);
  // Cancelling answers nil, which cannot be confused with black, (0 0 0).
  return dialog.ShowModal() == wxID_OK ? colourToList(dialog.GetColourData().GetColour()) : kNil;
}

// Readers, writers and setters are template arguments, so each row is a plain function without
// parameters. A new class of control needs a branch in a reader or writer, not a new row.
constexpr lhPrimitive kPrimitives[] = {
    {"WX-GET-VALUE", get<readValue>},
    {"WX-GET-SELECTION", get<readSelection>},
    {"WX-SET-VALUE", set<writeValue>},
    {"WX-SET-SELECTION", set<writeSelection>},
    {"WX-SET-STRING-SELECTION", setStringSelection},
    {"WX-SET-COLOUR", setColour<&wxWindowBase::SetForegroundColour>},
    {"WX-SET-BACKGROUND-COLOUR", setColour<&wxWindowBase::SetBackgroundColour>},
    {"WX-GET-BACKGROUND-COLOUR", getBackgroundColour},
    {"WX-COLOUR-DIALOG", chooseColour},
    {"WX-GAUGE-SET-RANGE", setGaugeRange},
};

}  // namespace

constinit const lhPrimitiveTable kValuePrimitives = kPrimitives;

}  // namespace gui
