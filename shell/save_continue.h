#pragma once

#include <wx/dialog.h>

namespace shell {

// Asks whether the document may be saved.
class saveContinue : public wxDialog {
 public:
  explicit saveContinue(wxWindow* parent);

  // Shows the dialog. Only the button says yes; closing the window does not.
  bool ask();

 private:
  void buildControls();

  wxDECLARE_CLASS(saveContinue);
};

}  // namespace shell
