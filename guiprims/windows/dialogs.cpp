// The Lisp program's own dialogs.

#include <wx/dialog.h>

#include "guiprims/families.h"
#include "guiprims/toolkit/arguments.h"
#include "guiprims/toolkit/modal.h"
#include "guiprims/toolkit/numbers.h"
#include "guiprims/toolkit/placement.h"

namespace gui {
namespace {

constexpr int32_t kDefaultStyle = wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER;

// (wx-make-dialog parent id title [orientation [style [width height]]])
lhRef makeDialog() {
  Args args;
  auto* const parent = objectOrNullArg<wxWindow>(args);
  const int id = args.fixnum();
  const wxString title = textArg(args);
  const wxOrientation direction = orientation(leadingFixnumOr(args, wxVERTICAL));
  const Style style = dialogStyle(leadingFixnumOr(args, kDefaultStyle));
  const wxSize size = optionalSizeArgs(args);
  args.end();
  std::unique_ptr<wxDialog> dialog(
      &createWindow<wxDialog>(parent, id, title, wxDefaultPosition, size, style));
  dialog->SetSizer(new wxBoxSizer(direction));
  return wrapOwned("wxDialog", std::move(dialog));
}

// (wx-dialog-show dialog [flag])
void show() {
  Args args;
  auto& dialog = objectArg<wxWindow>(args);
  const bool shown = args.flagOr(true);
  args.end();
  dialog.Show(shown);
  lhReturnValues();
}

// (wx-dialog-show-modal dialog)
lhRef runModally() {
  Args args;
  const lhRef pointer = args.peek();
  auto& dialog = objectArg<wxDialog>(args);
  args.end();
  if (isInModalRun(dialog)) lhIncorrectType(pointer);
  return showModal(dialog);
}

// (wx-dialog-end-modal dialog result): like destroying, it may be done once too often.
void endModalRun() {
  Args args;
  auto* const dialog = unwrap<wxDialog>(args.foreignPtr(), Absent::kIfNullOrStale);
  const lhRef result = args.any();
  args.end();
  if (dialog) endModal(*dialog, result);
  lhReturnValues();
}

// (wx-dialog-centre dialog)
void centre() {
  onlyObjectArg<wxWindow>().Centre(wxBOTH);
  lhReturnValues();
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-MAKE-DIALOG", makeDialog},       {"WX-DIALOG-SHOW", show},
    {"WX-DIALOG-SHOW-MODAL", runModally}, {"WX-DIALOG-END-MODAL", endModalRun},
    {"WX-DIALOG-CENTRE", centre},
};

}  // namespace

constinit const lhPrimitiveTable kDialogPrimitives = kPrimitives;

}  // namespace gui
