// What a program finds once the main dialog is up.

#include <gmock/gmock.h>

#include "platform/os/files.h"
#include "tests/shell/plugin/installed_plugin.h"
#include "tests/shell/plugin/user.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// This has to be the complete title, double spaces included, because findWindow looks for a window
// by its whole name.
constexpr const char* kTitle = "Tessaly  -  Name some layers, get a web site.";

using Runs = InstalledPlugin;

// turnTo comes first because keys go to the window under the pointer. make_preferred gives the
// path the system's own separators, so folder/opened.lsp is typed with a backslash on Windows.
void answerFileDialog(User& user, const std::string& title, const std::string& path) {
  user.turnTo(title);
  user.desktop.type(std::filesystem::path(path).make_preferred().string());
  user.dismiss(title, "Return");
}

TEST_F(Runs, TheProgramHasAllPrimitivesAndTheDialog) { runScript("surroundings.lsp"); }

TEST_F(Runs, TheLoaderReadsEveryKindOfMember) { runScript("loader.lsp"); }

TEST_F(Runs, AnErrorInACallbackIsReportedAndTheDialogLivesOn) { runScript("errors.lsp"); }

TEST_F(Runs, TheConsoleShowsAllThatIsPrintedInOrder) { runScript("console.lsp"); }

// The click is posted as an event, and wx-yield lets it be handled before the script ends. The
// selection must be set ahead of that yield.
TEST_F(Runs, TheButtonActsOnTheChosenLayer) {
  const Outcome outcome = run(R"(
    (wx-set-selection (ui-get-dialog) *layer-choice-id* 1)
    (wx-add-pending-event (ui-get-dialog) *toggle-button-id*
                          (table-ref (wx-get-event-constants) "BUTTON_CLICKED"))
    (wx-yield))");
  EXPECT_TRUE(outcome.finished) << outcome.console;
  EXPECT_THAT(events, ElementsAre(testing::StartsWith("'Hd  '")));
  EXPECT_FALSE(host.application.current()->artwork.layers[1].visible);
}

// The script wraps close-tessaly without calling it, so the single event stands for one call made
// after the script.
TEST_F(Runs, TheProgramIsClosedOnceMoreAtTheEnd) {
  EXPECT_TRUE(run(R"(
    (let ((close close-tessaly))
      (set! close-tessaly (lambda () (close) (save-doc)))))")
                  .finished);
  EXPECT_EQ(events.size(), 1u);
}

// The wrapper saves only if ui-get-dialog still gives a pointer after the close and a yield, so
// the one event also shows that the dialog was still there.
TEST_F(Runs, TheDialogOutlivesACloseThatYields) {
  run(R"(
    (let ((close close-tessaly))
      (set! close-tessaly (lambda ()
                            (close)
                            (wx-yield)
                            (unless (null-pointer? (ui-get-dialog)) (save-doc))))))");
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(Runs, TwentyInARowLeaveNothingBehind) {
  for (int i = 0; i < 20; ++i) {
    const Outcome outcome = run(R"(
      (check "a fresh workspace" (not (bound? 'left-behind)))
      (define left-behind (list (action-descriptor--make) (open-output-file (string-append *scratch* "open"))))
      (display "unflushed" (second left-behind))
      (wx-shell "exit 0"))",
                                i % 2 ? "PluginMainTools" : "PluginMain");
    ASSERT_TRUE(outcome.finished) << "run " << i << outcome.console;
    // Only the release of the workspace closes that file.
    ASSERT_EQ(os::readFile(scratch.path("open")), "unflushed");
    // This gives 0 only if the process can still start a child and learn how it ended, after a run
    // that used wx-shell.
    ASSERT_EQ(std::system("exit 0"), 0);
  }
}

TEST_F(Runs, TypedTextIsIndentedAndSaved) {
  const std::string saved = scratch.path("typed.lsp");
  const User typing(desktop(), [&](User& user) {
    waitUntil("the page", [&] { return os::pathExists(scratch.path("ready")); });
    const Desktop::Area dialog = user.turnTo(kTitle);
    user.desktop.click(dialog.x + dialog.width / 2, dialog.y + dialog.height / 3);
    // The c is expected right under the b, which stands in column 4 counted from 0, hence the four
    // spaces in the saved text.
    user.desktop.type("(a (b\nc))");
    // Shift with Return must add no line break: the only one expected before "end" is typed after
    // it.
    user.desktop.setKey("shift", true);
    user.desktop.pressKey("Return");
    user.desktop.setKey("shift", false);
    user.desktop.type("\nend");
    user.dismiss("Warning", "Escape");
    answerFileDialog(user, "Save As", saved);
  });
  runScript("typing.lsp");
  EXPECT_EQ(os::readFile(saved), "(a (b\n    c))\nend");
}

TEST_F(Runs, AnOpenedFileIsSavedBackAndAFailureKeepsThePage) {
  const std::string path = scratch.write("folder/opened.lsp", "(first)");
  const User opening(desktop(), [&](User& user) {
    answerFileDialog(user, "Open", path);
    waitUntil("the first save", [&] { return os::readFile(path) == "(second)"; });
    // The rename must wait for the first save to reach the disk. From then on the opened path
    // leads nowhere, so the next save fails and brings up the error.
    std::filesystem::rename(scratch.path("folder"), scratch.path("moved"));
    user.dismiss("Error", "Return");
  });
  runScript("opening.lsp");
  EXPECT_EQ(os::readFile(scratch.path("moved/opened.lsp")), "(second)");
}

}  // namespace
