/*
 * Builds the main dialog and ties its life to the script host. The constructor makes the controls,
 * then lends the host a sink that appends to the console, and the destructor takes it back.
 * Showing the dialog starts the host, and closing it asks the host to close. The program may
 * destroy controls at any time, so they are reached through weak references or checked first.
 */
#include "shell/central.h"

#include "guiprims/toolkit/deferral.h"
#include "guiprims/toolkit/text.h"

namespace shell {
namespace {

constexpr int kBorder = 5;
constexpr int kButtonPanelWidth = 200;
constexpr int kButtonPanelHeight = 48;
constexpr int kConsoleHeight = 80;

// One column that takes the whole width, and one row that takes the spare height.
wxFlexGridSizer* newColumn(int rows, size_t growingRow) {
  auto* sizer = new wxFlexGridSizer(rows, 1, 0, 0);
  sizer->AddGrowableRow(growingRow);
  sizer->AddGrowableCol(0);
  return sizer;
}

}  // namespace

void TextCtrlSink::write(std::string_view text) {
  // The weak reference is null once the console is destroyed, and output is then dropped.
  if (control_ && !text.empty()) control_->AppendText(gui::toToolkit(text));
}

wxIMPLEMENT_CLASS(central, wxDialog);

central::central(wxWindow* parent, const wxString& title, ScriptHost* host)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
      host_(host) {
  buildControls();
  Centre(wxBOTH);
  Bind(wxEVT_CLOSE_WINDOW, &central::OnClose, this);
  Bind(wxEVT_INIT_DIALOG, &central::OnInitDialog, this);
  currentEditor = this;
  // Comes after buildControls(), which points the sink at the console.
  if (host_) host_->setOutputSink(&sink_);
}

central::~central() {
  // The host holds the address of a member, so it must let go before the dialog's members are
  // destroyed.
  if (host_) host_->setOutputSink(nullptr);
  currentEditor = nullptr;
}

wxWindowID central::nextCtrlId() {
  static wxWindowID lastId = 12000;
  // The first number given out is 12001, clear of the dialog's own fixed ones from 10000 to 10003.
  return ++lastId;
}

wxSizer* central::subSizer() const {
  // The stored pointer may be stale, so it is only compared with what the master sizer still
  // holds, and only once that sizer is known to be in use.
  return masterSizer() && masterSizer_->GetItem(subSizer_) ? subSizer_ : nullptr;
}

void central::buildControls() {
  const wxSizerFlags filling = wxSizerFlags().Expand().Border(wxALL, kBorder);
  masterSizer_ = newColumn(3, 0);
  SetSizer(masterSizer_);

  notebook_ = new wxNotebook(this, kNotebookId);
  masterSizer_->Add(notebook_, wxSizerFlags(filling).Proportion(1));

  subSizer_ = newColumn(2, 1);
  masterSizer_->Add(subSizer_, filling);

  buttonPanel_ = new wxPanel(this, kButtonPanelId, wxDefaultPosition,
                             {kButtonPanelWidth, kButtonPanelHeight}, wxTAB_TRAVERSAL);
  buttonPanel_->SetSizer(new wxBoxSizer(wxHORIZONTAL));
  subSizer_->Add(buttonPanel_, filling);

  auto* console =
      new quickDoc(this, kConsoleId, {wxDefaultCoord, kConsoleHeight}, wxWANTS_CHARS, host_);
  subSizer_->Add(console, filling);
  sink_ = TextCtrlSink(console);
}

void central::OnClose(wxCloseEvent&) {
  // The program destroys this dialog here, and may yield afterwards.
  const gui::HandlerScope scope;
  // With a host, the dialog is left for the host to end. Without one, it has to destroy itself.
  if (host_) {
    host_->close();
  } else {
    Destroy();
  }
}

void central::OnInitDialog(wxInitDialogEvent&) {
  // The host starts here and not in the constructor, so the dialog is fully built when the program
  // begins to fill it.
  if (host_) host_->start();
}

}  // namespace shell
