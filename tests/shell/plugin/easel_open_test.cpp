// `easel open`, as a user runs it.

#include <gmock/gmock.h>

#include "platform/os/environment.h"
#include "platform/os/files.h"
#include "tests/shell/plugin/installed_plugin.h"

// The leak checker's hook, which this program has to define for the test to link. Its list is
// handed on to the program that the tests start.
extern "C" const char* __lsan_default_suppressions();

namespace {

using testing::HasSubstr;

class EaselOpen : public InstalledPlugin {
 protected:
  // Runs in the scratch folder, so relative names in the arguments and the files written are found
  // there. The arguments reach the shell as they are, so a path with spaces must come quoted. Each
  // run overwrites the output and the errors of the one before.
  bool open(const std::string& arguments) {
    scratch.write("known-leaks", __lsan_default_suppressions());
    const std::string command = "cd '" + scratch.path() +
                                "' && LSAN_OPTIONS=suppressions=known-leaks '" BIN_FOLDER
                                "/easel' open " +
                                arguments + " >output 2>errors";
    return std::system(command.c_str()) == 0;
  }
  std::string text(const char* file) const { return os::readFile(scratch.path(file)).value(); }
};

TEST_F(EaselOpen, RunsAScriptOnTheDocumentAndLogsItsEvents) {
  scratch.write("hide.lsp", R"((display (get-num-layers)) (set-visibility-by-name "Falcon" 0))");
  EXPECT_TRUE(open("'" SAMPLES_FOLDER "/poster.psd' --script hide.lsp --events log"));
  EXPECT_NE(text("output"), "3") << "the default document";
  // The expression has to match the whole log, so exactly one event may have been written.
  EXPECT_THAT(text("log"), testing::MatchesRegex("'Hd  ' [^\n]*name `Falcon`[^\n]*\n"));
}

// A program that the script starts does not hold the host's own files either.
TEST_F(EaselOpen, AProgramThatTheScriptStartsHoldsNotTheEventLog) {
  // $$ is the shell's own process, whose open files are listed. Its output goes to held, which
  // must therefore be in the list and proves that the listing worked.
  scratch.write("held.lsp", R"((system "readlink /proc/$$/fd/* > held"))");
  EXPECT_TRUE(open("--script held.lsp --events log"));
  EXPECT_THAT(text("held"), HasSubstr("/held\n")) << "what the shell holds is listed";
  EXPECT_THAT(text("held"), testing::Not(HasSubstr("/log\n")));
}

TEST_F(EaselOpen, EachFailureIsToldAndGivesAFailingStatus) {
  scratch.write("error.lsp", "(car 5)");
  // The addition waits for the inner call, so the loop is no tail call and uses up the stack.
  scratch.write("abort.lsp", "(let loop () (+ 1 (loop)))");
  scratch.write("unfinished.lsp", "(display");
  const std::pair<const char*, const char*> kCases[] = {
      {"--script error.lsp", "incorrect type - 5"},
      {"--script abort.lsp --tools", "stack overflow"},
      {"--script unfinished.lsp", "Error: "},
      {"--script missing.lsp", "cannot read the script missing.lsp"},
      {"missing.psd", "cannot read missing.psd"},
      {"--events no/such/folder", "cannot write no/such/folder"},
      {"--frobnicate", "--frobnicate"},
  };
  for (const auto& [arguments, message] : kCases) {
    EXPECT_FALSE(open(arguments)) << arguments;
    EXPECT_THAT(text("errors"), HasSubstr(message));
  }

  const std::string display = std::getenv("DISPLAY");
  // Emptied in this process because the program started by the shell inherits its environment.
  os::setEnvironmentVariable("DISPLAY", "");
  os::setEnvironmentVariable("WAYLAND_DISPLAY", "");
  EXPECT_FALSE(open(""));
  EXPECT_THAT(text("errors"), HasSubstr("there is no display"));
  os::setEnvironmentVariable("DISPLAY", display);
}

}  // namespace
