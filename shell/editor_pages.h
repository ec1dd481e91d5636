#pragma once

#include "shell/central.h"

namespace shell {

// The text pages of the main dialog's notebook. Those operations that act on the selected page do
// nothing when it is one of the program's own, or when there is none.
class EditorPages {
 public:
  // The dialog must still have its notebook.
  explicit EditorPages(central& dialog) : dialog_(dialog), notebook_(*dialog.notebook()) {}

  void newDocument();
  void openDocument();
  void loadDocument();
  void saveDocument();
  void closeDocument();

 private:
  quickDoc* addPage(const wxString& title, long style);
  quickDoc* currentPage() const;
  // False if the user cancelled, or has been told that it failed.
  bool savePage(quickDoc& page);
  // Empty if the user cancelled.
  wxString askForFile(const wxString& message, long style) const;
  void reportFailure(const wxString& message, const wxString& path) const;

  central& dialog_;
  wxNotebook& notebook_;
};

}  // namespace shell
