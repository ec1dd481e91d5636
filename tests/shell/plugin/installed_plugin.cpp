/*
 * Gives a test the built plug-in as if installed in a folder of its own, with a host that has the
 * default document open. A script is written to the scratch folder and run through an entry of the
 * plug-in, and its console, its alerts and whether it finished come back as the outcome. After
 * each run the host must have everything back except memory blocks.
 */
#include "tests/shell/plugin/installed_plugin.h"

#include <filesystem>

#include "easel/open/script_run.h"
#include "easel/plugins.h"
#include "platform/host/automation.h"
#include "platform/os/files.h"
#include "platform/os/native_path.h"

namespace {

namespace fs = std::filesystem;

// The name holds characters that careless handling of paths would change: %41, for one, would be
// decoded to A in a URL.
fs::path pluginFolder(const ScratchFolder& scratch) {
  return (fs::path(scratch.path()) / u8"plug ins #1 %41 é;").make_preferred();
}

}  // namespace

InstalledPlugin::InstalledPlugin() {
  desktop();
  const fs::path folder = pluginFolder(scratch);
  fs::create_directory(folder);
  fs::copy(BIN_FOLDER "/zq_lib", folder / "zq_lib", fs::copy_options::recursive);
  host.pluginPath = os::nativeBytes(folder / "Loomhall.8li");
  host.application.open(easel::defaultDocument());
  host.logEvent = [this](const std::string& line) { events.push_back(line); };
}

Desktop& InstalledPlugin::desktop() {
  // Made at the first call and shared by all tests of the program.
  static Desktop shared;
  return shared;
}

host::SuiteError InstalledPlugin::call(const char* entry, const char* caller,
                                       const char* selector) {
  host::Message message = host.message();
  return easel::loadEntry<host::AutomationEntry>(BIN_FOLDER "/Loomhall.8li", entry)(
      caller, selector, &message);
}

InstalledPlugin::Outcome InstalledPlugin::run(const std::string& script, const char* entry) {
  // The script reads its folder from *scratch*, and a check that does not hold raises an error.
  const std::string prelude =
      "(define *scratch* \"" + scratch.path("") + "\")" +
      R"((define (check what holds) (unless holds (error "not so: ~A" what))))";
  const easel::ScriptRun scriptRun(scratch.write("script.lsp", prelude + script));
  testing::internal::CaptureStderr();
  const host::SuiteError result = call(entry, host::kDoIt.caller, host::kDoIt.selector);
  const std::string alerts = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, host::kNoError);
  EXPECT_EQ(held(), easel::LiveCounts{});
  return {scriptRun.finished(), scriptRun.console(), alerts};
}

void InstalledPlugin::runScript(const std::string& name) {
  const Outcome outcome = run(os::readFile(SCRIPTS_FOLDER "/" + name).value());
  EXPECT_TRUE(outcome.finished) << outcome.console << outcome.alerts;
}

easel::LiveCounts InstalledPlugin::held() const {
  easel::LiveCounts counts = host.live();
  // Memory that the plug-in still has allocated after a call does not fail the comparison.
  counts.blocks = 0;
  return counts;
}

fs::path InstalledPlugin::inLibrary(const std::string& name) const {
  return pluginFolder(scratch) / "zq_lib" / name;
}
