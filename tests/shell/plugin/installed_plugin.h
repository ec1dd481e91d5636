#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "easel/host/host.h"
#include "platform/os/dialog_answers.h"
#include "tests/support/desktop/desktop.h"
#include "tests/support/scratch_folder.h"

// Loomhall in a host with the default document open. The plug-in is told that it lies in a folder
// of the test's own, with an awkward name and a copy of zq_lib/.
class InstalledPlugin : public testing::Test {
 protected:
  struct Outcome {
    bool finished;  // whether the script ran to its end
    std::string console;
    std::string alerts;
  };

  InstalledPlugin();

  static Desktop& desktop();

  host::SuiteError call(const char* entry, const char* caller, const char* selector);

  // Chooses a command with the script set, and sees to it that the host gets everything back.
  // *SCRATCH* names the test's folder, and (check what holds) fails the script unless it holds.
  Outcome run(const std::string& script, const char* entry = "PluginMain");
  // The same for a file in scripts/, which must run to its end.
  void runScript(const std::string& name);

  // What the plug-in holds of the host's, but for memory: where the toolkit allocates from the
  // host, its caches last as long as the library.
  easel::LiveCounts held() const;

  std::filesystem::path inLibrary(const std::string& name) const;

  const os::DialogAnswers alertsToStandardError{{}};
  ScratchFolder scratch;
  easel::Host host;
  std::vector<std::string> events;
};
