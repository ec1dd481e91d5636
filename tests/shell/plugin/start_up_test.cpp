// From the host's call to the main dialog, and all that can stop a run on the way.

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/os/files.h"
#include "platform/os/native_path.h"
#include "tests/shell/plugin/installed_plugin.h"
#include "tests/shell/plugin/user.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Both helpers create their User before run, which does not return while a dialog is up. As a
// local, the User is destroyed only after run has given its outcome, and its destructor then waits
// for the thread.
class StartUp : public InstalledPlugin {
 protected:
  // The unsaved flag is what brings up the question. In a dialog 400 pixels wide the click lands
  // 160 pixels from the left to save and 280 to cancel, both 30 pixels above the lower edge.
  Outcome runAnsweringSaveFirst(bool save) {
    host.application.current()->unsaved = true;
    const User answering(desktop(), [&](User& user) {
      const Desktop::Area dialog = user.turnTo("Save Document");
      // The buttons are side by side in the lower half, and the first is the wider.
      user.desktop.click(dialog.x + dialog.width * (save ? 4 : 7) / 10,
                         dialog.y + dialog.height - 30);
    });
    return run("");
  }

  // The program is not loaded, so nothing but the user closes the dialog.
  Outcome runClosingByHand(const std::string& title, const char* entry) {
    const User closing(desktop(), [&](User& user) {
      user.turnTo(title);
      user.desktop.closeWindow(title);
    });
    return run("", entry);
  }
};

// The first two calls pair each selector with the other one's caller, and must print nothing. Only
// the matching pair shows the About text.
TEST_F(StartUp, OtherCallsStartNoRun) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(call("PluginMain", "SP Interface", "Do It"), host::kNoError);
  EXPECT_EQ(call("PluginMainTools", "PS Photoshop", "About"), host::kNoError);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  testing::internal::CaptureStderr();
  EXPECT_EQ(call("PluginMain", "SP Interface", "About"), host::kNoError);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Converts Photoshop designs"));
  EXPECT_EQ(held(), easel::LiveCounts{});
}

TEST_F(StartUp, AMissingSuiteOrNoMemoryEndsTheEntryWithNothingHeld) {
  host.missingSuites = {"df135116-c769-11d0-8079-00c04fd7ec47"};
  EXPECT_EQ(call("PluginMain", "PS Photoshop", "Do It"), -30900);
  EXPECT_EQ(held(), easel::LiveCounts{});

  // Without this the second call would end at the missing suite again and never reach the failing
  // allocation.
  host.missingSuites.clear();
  host.failAllocation(1);
  EXPECT_EQ(call("PluginMain", "PS Photoshop", "Do It"), -108);
  EXPECT_EQ(held(), easel::LiveCounts{});
}

TEST_F(StartUp, ANewerHostIsRefusedBeforeAnythingIsAsked) {
  host.application.version.major = 10;
  EXPECT_TRUE(run("").finished);

  host.application.version.major = 11;
  // No User stands by to answer, so a question about the unsaved document ahead of the version
  // check would leave the run waiting.
  host.application.current()->unsaved = true;
  const Outcome outcome = run("");
  EXPECT_FALSE(outcome.finished);
  EXPECT_THAT(outcome.alerts, HasSubstr("Photoshop Incompatibility: This version of Tessaly"));
}

TEST_F(StartUp, UnsavedChangesAreSavedFirst) {
  EXPECT_TRUE(runAnsweringSaveFirst(true).finished);
  EXPECT_THAT(events, ElementsAre(StartsWith("'save'")));
}

TEST_F(StartUp, CancellingSavesNothingAndStops) {
  EXPECT_FALSE(runAnsweringSaveFirst(false).finished);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(StartUp, AFailedSaveIsToldAndStops) {
  host.application.savingFails = true;
  const Outcome outcome = runAnsweringSaveFirst(true);
  EXPECT_FALSE(outcome.finished);
  EXPECT_THAT(outcome.alerts, HasSubstr("could not be saved"));
}

// The console shows #t for the name that is bound and () for the one that is not. No User answers
// here either, so a question about saving would hold up the run.
TEST_F(StartUp, TheToolsCommandDoesNotAskAndLoadsItsOwnModules) {
  host.application.current()->unsaved = true;
  const Outcome outcome = run(
      R"((write (list (bound? 'do-zqtools-start) (bound? 'do-tessaly-start))))", "PluginMainTools");
  EXPECT_EQ(outcome.console, "(#t ())");
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(StartUp, OnlyTheArchiveItWasBuiltWithIsAccepted) {
  const std::string archive = os::nativeBytes(inLibrary("core.sox"));
  // The archive is read once, before the loop overwrites it. The cases are one byte too many, an
  // empty file and no file.
  const std::optional<std::string> contents[] = {*os::readFile(archive) + " ", "", std::nullopt};
  for (const std::optional<std::string>& other : contents) {
    // fs::remove gives true only if it deleted something, which holds in the last pass because the
    // pass before it left an empty file.
    ASSERT_TRUE(other ? os::writeFile(archive, *other) : fs::remove(inLibrary("core.sox")));
    const Outcome outcome = run("");
    EXPECT_FALSE(outcome.finished);
    EXPECT_THAT(outcome.alerts, HasSubstr("Installation Error: Missing core.sox.  Re-install"));
  }
}

TEST_F(StartUp, WithoutTheBuildMessageNoModuleIsLoaded) {
  fs::remove(inLibrary("build_message.html"));
  EXPECT_FALSE(runClosingByHand("Tessaly Tools", "PluginMainTools").finished);
}

// A folder under the archive's name is there but cannot be read as a file, unlike the missing
// archive above, which ends in an alert. The file has to go first, or the folder could not take
// its name.
TEST_F(StartUp, AnUnreadableArchiveGoesOnToTheReportPage) {
  fs::remove(inLibrary("core.sox"));
  fs::create_directory(inLibrary("core.sox"));
  const Outcome outcome =
      runClosingByHand("Tessaly  -  Name some layers, get a web site.", "PluginMain");
  EXPECT_FALSE(outcome.finished);
  EXPECT_THAT(outcome.alerts, testing::Not(HasSubstr("Installation Error")));
}

}  // namespace
