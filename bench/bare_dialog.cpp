// The least that a toolkit program with a dialog can do: show it, and close it.

#include <wx/app.h>
#include <wx/dialog.h>

class BareDialogApp : public wxApp {
  bool OnInit() override {
    wxDialog dialog(nullptr, wxID_ANY, "Bare");
    dialog.CallAfter([&] { dialog.EndModal(wxID_OK); });
    dialog.ShowModal();
    return false;
  }
};

wxIMPLEMENT_APP(BareDialogApp);
