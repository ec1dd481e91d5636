#pragma once

#include <wx/dialog.h>

namespace shell {

// Asks whether the document may be saved.
class saveContinue : public wxDialog {
 public:
  enum class Result { kCancelled = -1, kUnanswered = 0, kSave = 1 };

  explicit saveContinue(wxWindow* parent);

  // Shows the dialog. Only the button says yes; closing the window does not.
  bool ask();
  Result result() const { return result_; }

  static bool showsToolTips() { return true; }
  void dismiss() { Destroy(); }

 private:
  void buildControls();
  void OnSaveAndContinue(wxCommandEvent&);
  void OnCancel(wxCommandEvent&);

  Result result_ = Result::kUnanswered;

  wxDECLARE_CLASS(saveContinue);
};

}  // namespace shell
