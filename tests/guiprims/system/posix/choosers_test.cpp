// GTK's file and folder choosers, worked with real clicks and keys.

#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include <functional>

#include "tests/guiprims/support/toolkit_session.h"

namespace {

// Repeats its actions until the dialog closes, since a chooser ignores input while it is loading.
class User final : wxModalDialogHook, wxTimer {
 public:
  // Registering in the constructor makes the hook see each dialog opened while this object lives.
  // A test must create it before the call that opens the chooser, since that call returns only
  // when the dialog has closed.
  explicit User(std::function<void(Desktop&, wxPoint firstRow)> act) : act_(std::move(act)) {
    Register();
  }

  const wxString& title() const { return title_; }

 private:
  // Runs just before the dialog goes modal, so the timer first fires inside the dialog's own event
  // loop. Returning wxID_NONE lets the dialog appear; another value would be taken as its answer
  // and nothing would be shown.
  int Enter(wxDialog* dialog) override {
    dialog_ = dialog;
    if (auto* chooser = dynamic_cast<wxFileDialog*>(dialog)) title_ = chooser->GetMessage();
    if (auto* chooser = dynamic_cast<wxDirDialog*>(dialog)) title_ = chooser->GetMessage();
    StartOnce(kPauseMilliseconds);
    return wxID_NONE;
  }
  void Exit(wxDialog*) override { Stop(); }

  // One round of input. The timer is one-shot and is started again after the actions, until Exit
  // stops it. The 31st round fails the test and cancels the dialog, after some 21 seconds of
  // pauses (30 x 700 ms), so a stuck chooser cannot hang the run.
  void Notify() override {
    if (++rounds_ > kMostRounds) {
      ADD_FAILURE() << "the chooser did not close";
      return dialog_->EndModal(wxID_CANCEL);
    }
    const wxPoint firstRow = dialog_->GetScreenPosition() + wxPoint(400, 85);
    testDesktop().movePointer(firstRow.x, firstRow.y);
    act_(testDesktop(), firstRow);
    StartOnce(kPauseMilliseconds);
  }

  static constexpr int kPauseMilliseconds = 700;
  static constexpr int kMostRounds = 30;

  std::function<void(Desktop&, wxPoint)> act_;
  wxDialog* dialog_ = nullptr;
  wxString title_;
  // Not reset by Enter, so dialogs answered by one User share the thirty rounds.
  int rounds_ = 0;
};

void confirm(Desktop& desktop, wxPoint) { desktop.pressKey("Return"); }

// The modifier is released again, or it would still be held in the next round.
void pressWith(Desktop& desktop, const char* modifier, const char* key) {
  desktop.setKey(modifier, true);
  desktop.pressKey(key);
  desktop.setKey(modifier, false);
}

class Choosers : public testing::Test {
 protected:
  // Lisp prints a string in quotes, so the expected path needs them too.
  std::string quoted(const char* name) { return '"' + session.scratch().path(name) + '"'; }

  ToolkitSession session{Collection::kAtEveryAllocation};
};

TEST_F(Choosers, CancellingGivesNil) {
  // One user answers both dialogs. Each overwrites the title, which is why it is checked after
  // each call.
  const User user([](Desktop& desktop, wxPoint) { desktop.pressKey("Escape"); });
  // Opening, with the prompt that only saving has.
  EXPECT_EQ(session.eval(R"((wx-file-dialog (test-null) 5 "*"))"), "()");
  EXPECT_EQ(user.title(), "Select a file");
  EXPECT_EQ(session.eval("(wx-dir-dialog (test-null))"), "()");
  EXPECT_EQ(user.title(), "Select a directory");
}

TEST_F(Choosers, SavingOffersTheGivenName) {
  const User user(confirm);
  // The user only presses Return, so the name can come from nowhere but the last argument.
  EXPECT_EQ(session.eval(R"((wx-file-dialog (test-null) 14 "Text|*.txt" "As" *scratch* "é.txt"))"),
            quoted("é.txt"));
  EXPECT_EQ(user.title(), "As");
}

TEST_F(Choosers, SeveralFilesComeInReverse) {
  for (const char* name : {"a.txt", "b.txt", "c.dat"}) session.scratch().write(name, "");
  const User user([](Desktop& desktop, wxPoint firstRow) {
    // Puts the focus in the list of files, so that Ctrl+A selects rows there. The filter leaves
    // c.dat out.
    desktop.click(firstRow.x, firstRow.y);
    pressWith(desktop, "ctrl", "a");
    desktop.pressKey("Return");
  });
  EXPECT_EQ(session.eval(R"((wx-file-dialog (test-null) 33 "Text|*.txt" "Pick" *scratch*))"),
            "(" + quoted("b.txt") + " " + quoted("a.txt") + ")");
}

TEST_F(Choosers, AFolderIsChosen) {
  session.scratch().write("folder/file", "");
  // No row is chosen, so the answer is the folder that the dialog was opened on.
  const User user([](Desktop& desktop, wxPoint) { pressWith(desktop, "alt", "o"); });
  EXPECT_EQ(session.eval("(wx-dir-dialog (test-null) \"Where\" " + quoted("folder") + ")"),
            quoted("folder"));
}

}  // namespace
