// Loomhall among the host's windows, and on the host's heap.

#include <gmock/gmock.h>
#include <windows.h>

#include <filesystem>

#include "easel/open/script_run.h"
#include "platform/os/files.h"
#include "platform/os/stand_in_windows.h"
#include "platform/os/win32/window_classes.h"
#include "tests/shell/plugin/installed_plugin.h"

namespace {

namespace fs = std::filesystem;

class Hosted : public InstalledPlugin {
 protected:
  std::pair<bool, bool> showing() const { return {IsWindowVisible(top), IsWindowVisible(palette)}; }

  // Declared before the two handles, which are looked up by class while the fixture is being
  // built, so the order of these members matters.
  const os::StandInWindows windows{"host"};
  const HWND top = FindWindowA(os::kHostWindowClass, nullptr);
  const HWND palette = FindWindowA(os::kPaletteWindowClass, nullptr);
};

TEST_F(Hosted, TheHostsWindowOwnsTheDialogAndOutlivesIt) {
  const LONG_PTR procedure = GetWindowLongPtrA(top, GWLP_WNDPROC);
  std::vector<std::pair<HWND, bool>> ownerAndEnabled;
  host.logEvent = [&](const std::string&) {
    // The dialog is looked up anew at each event, as the second run brings up one of its own. One
    // event a run is expected, hence two equal pairs: owned by the top window, which is disabled
    // meanwhile.
    ownerAndEnabled.emplace_back(GetWindow(FindWindowA(nullptr, "Tessaly Tools"), GW_OWNER),
                                 IsWindowEnabled(top));
  };
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(run("(save-doc)", "PluginMainTools").finished);
  EXPECT_EQ(ownerAndEnabled, (std::vector(2, std::pair(top, false))));
  EXPECT_TRUE(IsWindowVisible(top) && IsWindowEnabled(top));
  EXPECT_EQ(GetWindowLongPtrA(top, GWLP_WNDPROC), procedure);
}

TEST_F(Hosted, AProgramHidesAndShowsTheHostsWindows) {
  EXPECT_EQ(run("(write (length (os-collect-photoshop-windows)))").console, "1");
  run("(os-show-photoshop 0)");
  EXPECT_EQ(showing(), std::pair(false, false));
  // The collection holds one window, and that is the palette: with both hidden, showing the
  // collection brings back the palette alone. It is collected even while hidden.
  run("(os-show-window-collection (os-collect-photoshop-windows) 5)");
  EXPECT_EQ(showing(), std::pair(false, true));
  run("(os-show-photoshop 0) (os-show-photoshop 5)");
  EXPECT_EQ(showing(), std::pair(true, true));
}

// The first runs fill the toolkit's caches, which last as long as the library.
TEST_F(Hosted, FurtherRunsKeepNoMoreOfTheHostsHeap) {
  for (int i = 0; i < 2; ++i) run("");
  // The count must match exactly after three more runs, so even one block kept by each run would
  // show as three too many.
  const int kept = host.live().blocks;
  for (int i = 0; i < 3; ++i) run("");
  EXPECT_EQ(host.live().blocks, kept);
}

// A run makes far too many to fail each. These fall in every stage of it.
TEST_F(Hosted, AFailedAllocationEndsTheEntryAndTheNextRunWorks) {
  int failures = 0;
  // n goes 1, 3, 7, 15 and so on, dense among the first allocations and sparse later, so a run
  // with thousands of them needs only about a dozen rounds.
  for (int n = 1;; n = n * 2 + 1) {
    const easel::ScriptRun closing(scratch.write("empty.lsp", ""));
    host.failAllocation(n);
    const host::SuiteError result = call("PluginMain", "PS Photoshop", "Do It");
    EXPECT_EQ(host.live().suites, 0) << n;
    EXPECT_TRUE(IsWindowEnabled(top)) << n;
    // If the failure is still set, the run ended before its nth allocation, and a larger n would
    // not be reached either. The two checks above hold for that last round too.
    if (host.ledger.allocationToFail.isSet()) break;
    EXPECT_EQ(result, host::kOutOfMemory) << n;
    ++failures;
  }
  // The eleventh failure falls at n = 2047, so this holds only if a run gets as far as that many
  // allocations.
  EXPECT_GT(failures, 10);
  // Takes back the failure that the last round left pending, which could otherwise strike the run
  // below.
  host.failAllocation(0);
  EXPECT_TRUE(run("").finished);
}

TEST_F(Hosted, EaselRunsBothPluginsFromAnAwkwardFolder) {
  // The name has spaces, a #, a letter outside ASCII, and %41, which would turn into A if the path
  // were decoded like a URL.
  const fs::path folder = fs::path(scratch.path()) / L"installed #1 %41 \u00E9";
  fs::copy(BIN_FOLDER, folder, fs::copy_options::recursive);
  fs::copy(SAMPLES_FOLDER "/poster.psd", folder / "poster.psd");
  const std::wstring script = fs::path(scratch.write("script.lsp", "(save-doc)"));
  const auto easel = [&](const std::wstring& arguments) {
    const fs::path program = (folder / "easel.exe").make_preferred();
    const std::wstring line =
        L"easel " + arguments + L" \"" + (folder / "poster.psd").wstring() + L"\"";
    // The whole line goes as one argument, quoted by hand, because _wspawnl puts no quotes around
    // arguments that hold spaces. With _P_WAIT it returns the program's exit code.
    return _wspawnl(_P_WAIT, program.c_str(), line.c_str(), nullptr);
  };
  EXPECT_EQ(easel(L"open --script \"" + script + L"\""), 0);
  EXPECT_EQ(easel(L"export"), 0);
  EXPECT_TRUE(fs::exists(folder / "poster.psd.fla"));
}

}  // namespace
