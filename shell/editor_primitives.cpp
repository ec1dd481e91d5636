#include "shell/editor_primitives.h"

#include "guiprims/toolkit/deferral.h"
#include "guiprims/toolkit/objects.h"
#include "lisp/machine/primitive.h"
#include "shell/editor_pages.h"

namespace shell {
namespace {

// (editor-new) and its kin
template <void (EditorPages::*Operation)()>
void onPages() {
  Args().end();
  // Closures run while the user answers a question about a page, and may destroy that page.
  const gui::HandlerScope scope;
  if (currentEditor && currentEditor->notebook()) (EditorPages(*currentEditor).*Operation)();
  lhReturnValues();
}

// A null pointer once the part, or the whole dialog, is gone.
template <typename Part>
lhRef wrapPart(const char* tag, Part* (central::*part)() const) {
  Args().end();
  return gui::wrap(tag, currentEditor ? (currentEditor->*part)() : nullptr);
}

void getButtonPanel() {
  lhReturnValues(wrapPart("wxPanel - button", &central::buttonPanel), central::kButtonPanelId);
}

void getNotebookPanel() {
  lhReturnValues(wrapPart("wxNotebook - main", &central::notebook), central::kNotebookId);
}

void getDialog() {
  Args().end();
  lhReturnValues(gui::wrap("wxDialog - main", currentEditor), central::kDialogId);
}

lhRef getNextCtrlId() {
  Args().end();
  return toLisp(central::nextCtrlId());
}

constexpr lhPrimitive kPrimitives[] = {
    {"EDITOR-NEW", onPages<&EditorPages::newDocument>},
    {"EDITOR-OPEN", onPages<&EditorPages::openDocument>},
    {"EDITOR-LOAD", onPages<&EditorPages::loadDocument>},
    {"EDITOR-SAVE", onPages<&EditorPages::saveDocument>},
    {"EDITOR-CLOSE", onPages<&EditorPages::closeDocument>},
    {"UI-GET-BUTTON-PANEL", getButtonPanel},
    {"UI-GET-NOTEBOOK-PANEL", getNotebookPanel},
    {"UI-GET-DIALOG", getDialog},
    {"UI-GET-MASTER-FLEX-GS", [] { return wrapPart("wxFlexGridSizer", &central::masterSizer); }},
    {"UI-GET-SUB-FLEX-GS", [] { return wrapPart("wxFlexGridSizer", &central::subSizer); }},
    {"UI-GET-NEXT-CTRL-ID", getNextCtrlId},
};

}  // namespace

void registerEditorPrimitives() { lhDefinePrimitives(kPrimitives); }

}  // namespace shell
