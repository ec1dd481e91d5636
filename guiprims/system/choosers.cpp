// The dialogs in which the user picks files and folders.

#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include "guiprims/families.h"
#include "guiprims/toolkit/deferral.h"
#include "guiprims/toolkit/numbers.h"
#include "guiprims/toolkit/objects.h"
#include "guiprims/toolkit/results.h"
#include "guiprims/toolkit/text.h"

namespace gui {
namespace {

// The toolkit refuses a style with bits that only the other kind of dialog has a use for.
Style consistent(Style style) {
  if (style & wxFD_SAVE) return style & ~(wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
  return style & ~wxFD_OVERWRITE_PROMPT;
}

// (wx-file-dialog parent style wildcard [message [folder [name]]])
lhRef fileDialog() {
  Args args;
  auto* const parent = objectOrNullArg<wxWindow>(args);
  const Style style = fileDialogStyle(args.fixnum());
  const wxString wildcard = textArg(args);
  const wxString message = toToolkit(args.textOr("Select a file"));
  const wxString folder = toToolkit(args.textOr(""));
  const wxString name = toToolkit(args.textOr(""));
  args.end();
  const HandlerScope scope;
  wxFileDialog dialog(parent, message, folder, name, wildcard, consistent(style));
  if (dialog.ShowModal() != wxID_OK) return kNil;
  if (!(style & wxFD_MULTIPLE)) return lispString(dialog.GetPath());
  wxArrayString paths;
  dialog.GetPaths(paths);
  return wxlhStringArrayToList(paths);
}

// (wx-dir-dialog parent [message [folder]])
lhRef folderDialog() {
  Args args;
  auto* const parent = objectOrNullArg<wxWindow>(args);
  const wxString message = toToolkit(args.textOr("Select a directory"));
  const wxString folder = toToolkit(args.textOr(""));
  args.end();
  const HandlerScope scope;
  wxDirDialog dialog(parent, message, folder);
  return dialog.ShowModal() == wxID_OK ? lispString(dialog.GetPath()) : kNil;
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-FILE-DIALOG", fileDialog},
    {"WX-DIR-DIALOG", folderDialog},
};

}  // namespace

constinit const lhPrimitiveTable kChooserPrimitives = kPrimitives;

}  // namespace gui
