/*
 * Checks the layer between Lisp and the toolkit: style numbers, text and lists as they are
 * converted, then what a run cleans up and reports, and how long closures stay rooted. The later
 * tests drive the clipboard and the colour dialog through Lisp. Some tests build a LispSession and
 * a RunScope by hand in place of a ToolkitSession, because they look at the run itself.
 */
#include <gmock/gmock.h>
#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/modalhook.h>
#include <wx/weakref.h>

#include "guiprims/registration.h"
#include "guiprims/toolkit/arguments.h"
#include "guiprims/toolkit/numbers.h"
#include "guiprims/toolkit/results.h"
#include "lisp/embed/entries.h"
#include "platform/os/encoding.h"
#include "tests/guiprims/support/toolkit_session.h"

namespace gui {
namespace {

using testing::HasSubstr;

TEST(Numbers, StylesThatHaveMovedAreTranslated) {
  EXPECT_EQ(fileDialogStyle(0x1 | 0x8 | 0x20 | 0x40), wxFD_OPEN | wxFD_MULTIPLE | wxFD_CHANGE_DIR);
  EXPECT_EQ(dialogStyle(0x1), wxDIALOG_NO_PARENT);
  // The three numeric bits are dropped and only the caption is left.
  EXPECT_EQ(dialogStyle(0x20 | 0x10000 | 0x800000 | wxCAPTION), wxCAPTION);
}

TEST(Text, BytesThatAreNotUtf8AreReadAsLatin1) {
  if (os::textEncoding() != os::TextEncoding::kUtf8) GTEST_SKIP();
  EXPECT_EQ(fromToolkit(toToolkit("caf\xC3\xA9")), "caf\xC3\xA9");
  // A lone E9 is not valid UTF-8, so it is read as Latin-1 and comes back as the two bytes C3 A9.
  EXPECT_EQ(fromToolkit(toToolkit("caf\xE9")), "caf\xC3\xA9");
}

TEST(Lists, HoldTheirArraysInReverse) {
  const ToolkitSession session(Collection::kAtEveryAllocation);
  wxGridCellCoordsArray cells;
  cells.Add(wxGridCellCoords(1, 2));
  cells.Add(wxGridCellCoords(3, 4));
  // The pairs are turned round as well as the list: row 1, column 2 becomes (2 1).
  EXPECT_EQ(lhWriteToBuffer(wxlhCellArrayToList(cells)), "((4 3) (2 1))");
  EXPECT_EQ(lhWriteToBuffer(wxlhStringArrayToList(wxSplit("a,b,c", ','))), R"(("c" "b" "a"))");
}

TEST(Run, EndsWithWhatLispOwnsDeletedAndTheHostsWindowsSilent) {
  testDesktop();
  LispSession session(Collection::kWhenNeeded, registerWxPrimitives);
  wxDialog hosts(nullptr, 1, "Host");
  wxWeakRef<wxWindow> lisps;
  {
    // The inner block ends the first run while the host's dialog lives on.
    const RunScope run;
    ASSERT_EQ(session.eval(R"((begin
        (define hosts (wx-find-window-by-id 1))
        (wx-make-dialog (wx-make-dialog hosts 2 "Left") 3 "behind")
        (wx-connect hosts -1 77 (lambda (event) (display "called")))))"),
              "0");
    // A weak reference empties itself when its window is destroyed, so it can be tested after the
    // run.
    lisps = findWindowAnywhere(2);
    ASSERT_TRUE(lisps);
  }
  EXPECT_FALSE(lisps);
  // A run is open again, so the event goes unhandled because the connection is gone and not for
  // want of a run.
  const RunScope next;
  wxCommandEvent event(77);
  EXPECT_FALSE(hosts.ProcessWindowEvent(event));
  // Finding the window anew does not revive the reference kept from the earlier run.
  EXPECT_THAT(session.eval("(begin (wx-find-window-by-id 1) (wx-refresh hosts))"),
              HasSubstr("incorrect type"));
}

TEST(Run, SendsTheToolkitsComplaintsToTheConsole) {
  testDesktop();
  LispSession session;
  const RunScope run;
  wxLogError("broken");
  wxLogDebug("secret");
  EXPECT_EQ(session.takeOutput(), "toolkit error: broken\n");
  // At debug level 0 assertions are compiled out, so there is nothing more to see.
  if (wxDEBUG_LEVEL == 0) return;
  wxFAIL_MSG("untrue");
  EXPECT_THAT(session.takeOutput(), HasSubstr("toolkit assertion: untrue"));
}

TEST(Closures, AreReleasedWithTheirWindows) {
  ToolkitSession session;
  // Counts roots and not distinct closures: one closure held by two roots counts twice.
  const auto rootedClosures = [] {
    int count = 0;
    RootLink::forEach([&](lhRef value) { count += isClosure(value); });
    return count;
  };
  session.eval("(define d (test-dialog))");
  const int before = rootedClosures();
  // The same f is passed in five places, and four more roots are expected. Destroying the dialog
  // must release them all.
  session.eval(R"((let ((panel (wx-add-panel d 1)) (f (lambda (event) event)))
      (wx-add-button panel 2 "" f :event (list (list 77 f)))
      (wx-add-html-win panel 3 f)
      (wx-connect panel 99 77 f)
      (wx-add-button panel 4 "" f :border)))");
  EXPECT_EQ(rootedClosures(), before + 4);
  session.eval("(wx-destroy d 1)");
  EXPECT_EQ(rootedClosures(), before);
}

TEST(Clipboard, TakesTextAndMeasuresPictures) {
  ToolkitSession session;
  const auto withClipboard = [](auto action) {
    // Closes the clipboard when the action returns, so that the primitives can open it in their
    // turn.
    const wxClipboardLocker open;
    return action(*wxTheClipboard);
  };
  const wxImage picture(32, 16);
  // The clipboard takes ownership of the data object.
  withClipboard([&](wxClipboard& board) { board.SetData(new wxBitmapDataObject(picture)); });
  EXPECT_EQ(session.eval("(wx-get-clipboard-dimensions)"), "(32 16)");
  EXPECT_EQ(session.eval(R"((wx-put-string-on-clipboard "words"))"), "");
  // The text has replaced the picture, so there is nothing to measure.
  EXPECT_EQ(session.eval("(wx-get-clipboard-dimensions)"), "()");
  wxTextDataObject text;
  withClipboard([&](wxClipboard& board) { board.GetData(text); });
  EXPECT_EQ(text.GetText(), "words");
}

// Answers every dialog in the user's place.
struct DialogAnswer : wxModalDialogHook {
  int code = wxID_OK;
  // Returning a code other than wxID_NONE keeps the dialog from being shown and gives that code as
  // its result.
  int Enter(wxDialog*) override { return code; }
};

TEST(ColourDialog, AnswersTheColourOrNil) {
  ToolkitSession session;
  DialogAnswer answer;
  answer.Register();
  // The dialog hands back its starting colour, in which 257 has wrapped to 1 (257 - 256). Without
  // a starting colour the answer is black.
  EXPECT_EQ(session.eval("(wx-colour-dialog (test-dialog) '(257 2 3))"), "(1 2 3)");
  EXPECT_EQ(session.eval("(wx-colour-dialog (test-null))"), "(0 0 0)");
  answer.code = wxID_CANCEL;
  EXPECT_EQ(session.eval("(wx-colour-dialog (test-null))"), "()");
}

}  // namespace
}  // namespace gui
