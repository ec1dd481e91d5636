#pragma once

#include <wx/textctrl.h>

#include "shell/script_host.h"

namespace shell {

// The console pane, and each editor page: Enter indents the new line by its depth in parentheses,
// and Shift+Enter hands the form before the caret to the host.
class quickDoc : public wxTextCtrl {
 public:
  // The host may be null.
  quickDoc(wxWindow* parent, wxWindowID id, const wxSize& size, long style, ScriptHost* host);

  // Empty until the text has been opened from a file or saved to one.
  const wxString& filePath() const { return filePath_; }

  void showFile(const wxString& path, const wxString& text);
  // On failure the file and the page are as they were.
  bool saveToFile(const wxString& path);

  // Leaves a caret that is at the end already where it is. Placing it lays out its whole line,
  // and appending places it before each write: a long line would cost the square of its length.
  void SetInsertionPointEnd() override;

 private:
  void OnChar(wxKeyEvent& event);
  std::wstring textBeforeCaret() const;
  void autoIndent();

  ScriptHost* const host_;
  wxString filePath_;

  wxDECLARE_CLASS(quickDoc);
};

}  // namespace shell
