/*
 * Runs the export options and the two dialogs directly, without the built library. Options are
 * compared with the exact bytes of the preferences file, which ScratchHome removes before and
 * after each test that uses it. The dialogs run unseen: a handler is given to an UnseenDialog,
 * which performs clicks on it and shows its texts and result.
 */
#include <gmock/gmock.h>

#include <set>

#include "flaexport/plugin/file_name_dialog.h"
#include "flaexport/plugin/options_dialog.h"
#include "flaexport/plugin/resource_loader.h"
#include "platform/os/files.h"
#include "platform/os/unseen_dialog.h"
#include "resources/kestrow/ids.h"
#include "tests/flaexport/plugin/scratch_home.h"

namespace kestrow {
namespace {

using namespace std::string_literals;
using enum os::DialogAction::Kind;

// The file is four option bytes, two fixed bytes and 82 zeros, 88 in all. Options containing a NUL
// need the s suffix, or the string would end there.
std::string prefs(const std::string& options) { return options + "\xE8\3" + std::string(82, '\0'); }

TEST(Preferences, AreMadeWithTheDefaultsWhenMissing) {
  const ScratchHome home;
  // One option starts away from its default to show that readPrefs resets it when there is no
  // file.
  ExportOptions options{.exportHidden = false};
  EXPECT_FALSE(options.readPrefs());
  EXPECT_EQ(options, ExportOptions{});
  EXPECT_EQ(os::readFile(home.prefsPath()), prefs("\1\1\1\1"));
}

TEST(Preferences, AreReadAsFarAsTheyGoAndOnlyInOurVersion) {
  const ScratchHome home;
  // A full file sets all four options, and a file of two bytes sets two and leaves the others at
  // true. In the last case the fifth byte is E9 instead of E8, so its zeros are ignored and the
  // defaults stay.
  const std::pair<std::string, ExportOptions> cases[] = {
      {prefs("\0\1\0\1"s), {false, true, false, true}},
      {"\1\0"s, {true, false, true, true}},
      {"\0\0\0\0\xE9\3\0\0"s, {}}};
  for (const auto& [stored, expected] : cases) {
    os::writeFile(home.prefsPath(), stored);
    ExportOptions options;
    options.readPrefs();
    EXPECT_EQ(options, expected);
    EXPECT_EQ(os::readFile(home.prefsPath()), stored);
  }
}

// The handler works on options and strings, and the dialog on the handler, so they must be
// declared in this order.
struct OptionsDialogTest : testing::Test {
  const ScratchHome home;
  ExportOptions options{.convertToVectors = false};
  ResourceLoader strings{nullptr};
  OptionsDialog handler{options, strings};
  os::UnseenDialog dialog{handler};
};

TEST_F(OptionsDialogTest, SavesOnOk) {
  EXPECT_EQ(dialog.text(IDC_EXPORT_HIDDEN), "Export Hidden Layers");
  EXPECT_THAT(dialog.text(IDC_VERSION_TEXT), testing::StartsWith("KESTROW 1.0.1 r019\n\n"));
  dialog.perform({kUncheck, IDC_EXPORT_HIDDEN});
  dialog.perform({kUncheck, IDC_MOVIE_CLIPS});
  dialog.perform({kClick, os::kOkItem});
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_FALSE(options.exportHidden);
  // One option starts false and two boxes are unchecked, yet just two bytes are 0, so not all
  // three show in the file.
  EXPECT_EQ(os::readFile(home.prefsPath()), prefs("\1\0\0\1"s));
}

TEST_F(OptionsDialogTest, ChangesNothingOnCancel) {
  dialog.perform({kUncheck, IDC_EXPORT_HIDDEN});
  dialog.perform({kClick, os::kCancelItem});
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_TRUE(options.exportHidden);
  EXPECT_EQ(os::readFile(home.prefsPath()), std::nullopt);
}

TEST_F(OptionsDialogTest, OffersFiftyTagLines) {
  std::set<std::string> seen;
  // The set drops repeats, and 2000 clicks leave ample room for them among fifty lines.
  for (int click = 0; click < 2000; ++click) {
    seen.insert(dialog.text(IDC_TAG_LINE));
    dialog.perform({kClick, IDC_TAG_LINE});
  }
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_FALSE(seen.contains(""));
}

TEST(FileNameDialog, AppendsTheFieldOnOk) {
  FileNameDialog handler(host::toPString("art"));
  os::UnseenDialog dialog(handler);
  EXPECT_EQ(dialog.text(IDC_FILE_NAME), "art");
  // The text is added to the name that the handler was given and does not replace it.
  dialog.setText(IDC_FILE_NAME, ".fla");
  dialog.perform({kClick, os::kOkItem});
  EXPECT_EQ(handler.name().text(), "art.fla");
  EXPECT_EQ(dialog.result(), 1);
}

}  // namespace
}  // namespace kestrow
