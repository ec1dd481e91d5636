#pragma once

#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include "shell/quick_doc.h"
#include "shell/script_host.h"

namespace shell {

class TextCtrlSink final : public OutputSink {
 public:
  explicit TextCtrlSink(wxTextCtrl* control) : control_(control) {}

  void putChar(char character) override { write({&character, 1}); }
  void write(std::string_view text) override;
  void writeLine(std::string_view text) override { write(std::string(text) + '\n'); }

 private:
  wxWeakRef<wxTextCtrl> control_;  // the program may destroy it
};

// The main dialog: a notebook, a button panel and the console pane. The program fills the first
// two.
class central : public wxDialog {
 public:
  // What the program is told.
  static constexpr wxWindowID kDialogId = 10000;
  static constexpr wxWindowID kNotebookId = 10001;
  static constexpr wxWindowID kConsoleId = 10002;
  static constexpr wxWindowID kButtonPanelId = 10003;

  // The parent and the host may be null.
  central(wxWindow* parent, const wxString& title, ScriptHost* host);
  ~central() override;

  // Never the same twice while the plug-in is loaded.
  static wxWindowID nextCtrlId();

  // Where the text panes say what they are doing. Nothing is kept.
  static void trace(const char* /*format*/, const std::string& /*text*/) {}

  ScriptHost* host() const { return host_; }

  // Each is null once the program has destroyed or replaced it.
  wxNotebook* notebook() const { return notebook_; }
  wxPanel* buttonPanel() const { return buttonPanel_; }
  wxSizer* masterSizer() const { return GetSizer() == masterSizer_ ? masterSizer_ : nullptr; }
  wxSizer* subSizer() const;

 private:
  void buildControls();
  void OnClose(wxCloseEvent&);
  void OnInitDialog(wxInitDialogEvent&);

  ScriptHost* const host_;
  wxWeakRef<wxNotebook> notebook_;
  wxWeakRef<wxPanel> buttonPanel_;
  wxFlexGridSizer* masterSizer_ = nullptr;
  wxFlexGridSizer* subSizer_ = nullptr;
  TextCtrlSink sink_{nullptr};

  wxDECLARE_CLASS(central);
};

// The main dialog of this run; null when there is none.
inline central* currentEditor = nullptr;

}  // namespace shell
