/*
 * Tests how the engine talks to its host: console keys and output, the transcript, shell commands,
 * libraries, ports and paths. Some tests install hooks with empty slots or hooks that work on two
 * global strings, others use the stock hooks or call the primitives directly. Hooks are installed
 * after the session is created, so that they replace the session's own.
 */
#include "lisp/ports/host_hooks.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <utility>

#include "lisp/ports/stock_hooks.h"
#include "platform/os/files.h"
#include "tests/lisp/support/lisp_session.h"

namespace {

using testing::HasSubstr;

// The keys still to be pressed and the text written so far. They are globals because the hooks are
// lambdas without captures.
std::string keys;
std::string screen;

const lhHostHooks kKeyboardHooks = {
    .writeConsoleChar = [](int character) { screen += static_cast<char>(character); },
    .discardConsoleInput = [] { screen += "[discard]"; },
    .pollConsoleKey = []() -> int {
      // Zero means that no key is waiting.
      if (keys.empty()) return 0;
      const char key = keys.front();
      keys.erase(0, 1);
      return key;
    },
    .requestExit = [](int status) { screen += "[exit " + std::to_string(status) + "]"; },
};

// With no hooks, output is dropped, input is at its end, a path string gives an empty list and a
// file has no time. Names are joined with a backslash, which the printer shows doubled.
TEST(HostHooks, EmptySlotsHaveTheirDefaults) {
  LispSession lisp;
  const lhHostHooks none;
  lhInstallHostHooks(&none);
  EXPECT_EQ(lisp.eval(R"((list (display "lost") (eof-object? (read-char)) (parse-path-string "a")
                               (combine-path-with-filename "a" "b") (file-modification-time ".")))"),
            R"((#t #t () "a\\b" ()))");
}

TEST(HostHooks, BreakKeysActBeforeEachCharacter) {
  LispSession lisp(Collection::kAtEveryAllocation);
  lhInstallHostHooks(&kKeyboardHooks);
  const auto typing = [](std::string pressed) {
    keys = std::move(pressed);
    screen.clear();
    lhHostWriteConsoleText("abc");
    return screen;
  };
  // One key is taken before each character. The x has no effect, control-B discards input before
  // the b, and the exit key acts before the c. The exit hook returns here, so the c is still
  // written.
  EXPECT_EQ(typing("x\x02\x1c"), "a[discard]b[exit 0]c");
  // Control-S holds the output and control-Q releases it. The two keys between them are swallowed,
  // so neither a discard nor an exit shows.
  EXPECT_EQ(typing("\x13\x02\x1c\x11"), "abc");
  EXPECT_THAT(typing("\x14"), testing::StartsWith("\n[ Free: "));

  lisp.eval("(define (spin) (spin))");
  // Set only after the definition has been evaluated, which might otherwise use up the key. The
  // procedure calls itself forever, so the evaluation can only end through this key.
  keys = "\x03";
  EXPECT_EQ(lisp.eval("(catch 'error (spin))"), "reset");
}

TEST(HostHooks, TheTranscriptHasBothSidesButNoEndMark) {
  LispSession lisp;
  const std::string path = lisp.scratch().path("transcript");
  ASSERT_TRUE(lhOpenTranscript(path));
  lisp.type("typed");
  EXPECT_EQ(lisp.eval("(begin (display '>) (read-line))"), "\"typed\"");
  // Closes the transcript, so that all of it is in the file before it is read.
  lhWrapUp();
  EXPECT_EQ(os::readFile(path), ">typed");
}

TEST(HostPrimitives, SystemAnswersTheCommandsStatus) {
  EXPECT_EQ(LispSession().eval("(list (system \"exit 0\") (system \"exit 3\"))"), "(0 3)");
}

TEST(HostPrimitives, LoadLibraryCallsInitialize) {
  LispSession lisp;
  // A copy, so that it is loaded afresh however often the test runs.
  const std::string path = lisp.scratch().path("sample.dll");
  std::filesystem::copy_file(SAMPLE_LIBRARY, path);
  const std::string load = "(load-library \"" + path + "\")";
  EXPECT_EQ(lisp.eval(load), "#t");
  // The same path gives () the second time, which is why the test needs a copy that this process
  // has not loaded yet.
  EXPECT_EQ(lisp.eval(load), "()");
  EXPECT_EQ(lisp.eval("(load-library \"" EMPTY_LIBRARY "\")"), "()");
  EXPECT_EQ(lisp.eval("(load-library \"no such library\")"), "()");
}

TEST(Ports, LostDataIsAnErrorAtClosing) {
  // Writes to this device fail only when buffered data reaches it. A single short write appears to
  // succeed, and the error comes out when the port is closed, either by close-port or at the end
  // of call-with-output-file.
  if (!os::fileStatus("/dev/full")) GTEST_SKIP() << "no device that is always full";
  for (const char* writing : {
           R"((let ((port (open-output-file "/dev/full"))) (write 1 port) (close-port port)))",
           R"((call-with-output-file "/dev/full" newline))",
       }) {
    EXPECT_THAT(LispSession().eval(writing), HasSubstr("!! error writing file"));
  }
}

// With a backslash as separator the path is put in lower case, so BIN counts as bin, and a drive
// colon also ends a directory. Cabin stays, since the whole name has to match. With a slash, case
// is kept and a colon is an ordinary character. A bare program name gives an empty directory.
TEST(StockHooks, TheProgramDirectoryIsAboveBin) {
  EXPECT_EQ(lhProgramDirectory(R"(C:\Loom\BIN\loom.exe)", '\\'), R"(c:\loom\)");
  EXPECT_EQ(lhProgramDirectory(R"(C:\Cabin\loom.exe)", '\\'), R"(c:\cabin\)");
  EXPECT_EQ(lhProgramDirectory("C:loom", '\\'), "c:");
  EXPECT_EQ(lhProgramDirectory("/opt/Loom/bin/a:b", '/'), "/opt/Loom/");
  EXPECT_EQ(lhProgramDirectory("loom", '/'), "");
}

TEST(StockHooks, ParsePathsAndTellTimes) {
  LispSession lisp;
  lhInstallHostHooks(lhStandardStreamHooks("loom"));
  // Joining with an empty file name gives the directory with its separator, the form in which the
  // parsed entries come back whether or not they were written with one. The b after the doubled
  // semicolon is not in the result.
  EXPECT_EQ(lisp.eval(R"((let ((a (combine-path-with-filename "a" "")))
                           (equal? (parse-path-string (string-append "a;" a ";;b")) (list a a))))"),
            "#t");
  lisp.scratch().write("new", "");
  EXPECT_EQ(
      lisp.eval(R"((< -60 (- (get-time) (file-modification-time (string-append *scratch* "new")))
                            60))"),
      "#t");
  EXPECT_EQ(lisp.eval("(file-modification-time \"no such file\")"), "()");
}

}  // namespace
