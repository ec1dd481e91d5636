/*
 * Builds a modal dialog with two buttons and turns the answer into a yes or no. Each button's
 * handler stores result_ and ends the modal loop with a code; ask() goes by that code, and the
 * saving itself is left to the caller.
 */
#include "shell/save_continue.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace shell {
namespace {

constexpr wxWindowID kSaveId = 5002;
constexpr wxWindowID kCancelId = 5003;

constexpr int kStop = 0;
constexpr int kGoOn = 1;

constexpr int kBorder = 5;
constexpr int kLeastWidth = 300;
constexpr int kSpacerHeight = 2;

}  // namespace

wxIMPLEMENT_CLASS(saveContinue, wxDialog);

saveContinue::saveContinue(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Save Document", wxDefaultPosition, wxDefaultSize, wxCAPTION) {
  buildControls();
  Centre(wxBOTH);
  Bind(wxEVT_BUTTON, &saveContinue::OnSaveAndContinue, this, kSaveId);
  Bind(wxEVT_BUTTON, &saveContinue::OnCancel, this, kCancelId);
}

// Any code but kGoOn is a no, including the one the toolkit returns for a dialog closed without a
// button.
bool saveContinue::ask() { return ShowModal() == kGoOn; }

void saveContinue::OnSaveAndContinue(wxCommandEvent&) {
  result_ = Result::kSave;
  EndModal(kGoOn);
}

void saveContinue::OnCancel(wxCommandEvent&) {
  result_ = Result::kCancelled;
  EndModal(kStop);
}

void saveContinue::buildControls() {
  const wxSizerFlags centred = wxSizerFlags().Centre().Border(wxALL, kBorder);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_STATIC, "Your document must be saved before using Tessaly."),
           centred);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kSaveId, "Save and Continue"), centred);
  buttons->Add(new wxButton(this, kCancelId, "Cancel"), centred);
  top->Add(buttons, centred);

  // An empty strip that holds the dialog to a least width, 300 plus a border of 5 at either side.
  top->Add(kLeastWidth, kSpacerHeight, wxSizerFlags().Centre().Border(wxLEFT | wxRIGHT, kBorder));
  SetSizerAndFit(top);
}

}  // namespace shell
