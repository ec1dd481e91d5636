/*
 * Runs Lisp text in an engine whose console is two file-level buffers, and turns case files into
 * googletest tests. A session starts the engine, run evaluates a text and gathers its values and
 * output, and runCases judges each outcome with holds. registerCaseFiles wraps this in tests that
 * are made at run time. Sessions share the buffers, so one should end before the next begins.
 */
#include "tests/lisp/support/lisp_session.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <utility>

#include "lisp/embed/engine.h"
#include "lisp/embed/entries.h"
#include "lisp/memory/makers.h"
#include "lisp/memory/packages.h"
#include "platform/os/files.h"
#include "shell/boot/library.h"
#include "tests/lisp/support/case_file.h"

namespace {

std::deque<char> consoleInput;
std::string consoleOutput;

// The lambdas capture nothing, so the console state they share has to live outside any session.
const lhHostHooks kHooks = {
    .pathSeparator = []() -> int { return os::directorySeparator(); },
    .reportFatal = [](const char* text) { ADD_FAILURE() << "fatal stop: " << text; },
    .readConsoleChar = []() -> int {
      if (consoleInput.empty()) return -1;
      // Without the cast, the byte 0xFF would come out as -1 where char is signed, and read as the
      // end of input.
      const auto character = static_cast<uint8_t>(consoleInput.front());
      consoleInput.pop_front();
      return character;
    },
    .writeConsoleChar = [](int character) { consoleOutput += static_cast<char>(character); },
    .consoleAtLineStart = [] { return consoleOutput.empty() || consoleOutput.back() == '\n'; },
};

// The first line of the first report, without its prefix.
std::string firstReport(std::string_view output) {
  constexpr size_t kPrefixLength = 8;
  // npos is the largest size_t, so the minimum is the earliest report found, and npos only if
  // there is none. Each prefix is eight characters long, its newline included: "\nError: full\n"
  // gives "full".
  const size_t start =
      std::min({output.find("\nError: "), output.find("\nerror: "), output.find("\nAbort: ")});
  if (start == output.npos) return "";
  output.remove_prefix(start + kPrefixLength);
  return std::string(output.substr(0, output.find('\n')));
}

std::string summary(const LispSession::Outcome& outcome) {
  return outcome.failed ? "!! " + firstReport(outcome.output) : outcome.values;
}

bool holds(const LispCase& lispCase, const LispSession::Outcome& outcome) {
  switch (lispCase.expects) {
    using enum LispCase::Expects;
    case kSuccess: return !outcome.failed;
    case kValues: return !outcome.failed && matches(lispCase.expected, outcome.values);
    case kError: return outcome.failed && matches(lispCase.expected, firstReport(outcome.output));
    // Failure is not asked about here: an error report lands in the same output, and so has to fit
    // the pattern too.
    case kOutput: return matches(lispCase.expected, outcome.output);
  }
  return false;
}

// A test whose body is given at run time, which the TEST macro cannot do.
class CaseFileTest : public testing::Test {
 public:
  explicit CaseFileTest(std::function<void()> body) : body_(std::move(body)) {}
  void TestBody() override { body_(); }

 private:
  std::function<void()> body_;
};

}  // namespace

LispSession::LispSession(Collection collection, const std::function<void()>& prepare)
    : collection_(collection) {
  consoleInput.clear();
  consoleOutput.clear();
  EXPECT_TRUE(lhStartEngine(&kHooks, {"session"}));
  EXPECT_TRUE(shell::loadLibraryTexts());
  // The library's handler is a break loop, which would add its prompts to every report.
  EXPECT_EQ(lhEvalText({}, "(set! *error-handler* nil)"), 1);
  // Checks that starting and loading printed nothing, and leaves the buffer empty.
  EXPECT_EQ(takeOutput(), "");
  const lhRef scratchName = lhInternAndExport("*SCRATCH*", lhSystemPackage);
  symbolValue(scratchName) = toLisp(scratch_.path() + "/");
  if (prepare) prepare();
  // Comes last, so the loading above does not collect at every allocation.
  lhCollectAtEveryAllocation(collection == Collection::kAtEveryAllocation);
}

LispSession::~LispSession() {
  lhCollectAtEveryAllocation(false);
  lhReleaseMemory();
}

LispSession::Outcome LispSession::run(std::string_view text) {
  consoleOutput.clear();
  std::array<lhRef, 32> stored = {};
  const int count = lhEvalText(stored, text);
  // The output is copied before the values are written below, so nothing that writing them might
  // print is counted.
  Outcome outcome = {count < 0, "", consoleOutput};
  // A negative count gives no values, and one above 32 is cut to what `stored` can hold.
  const RootedVector values(stored.begin(),
                            stored.begin() + std::clamp<int>(count, 0, stored.size()));
  for (const lhRef& value : values) {
    // Compared by address, since two values may be equal: the first alone gets no blank before it.
    if (&value != values.data()) outcome.values += ' ';
    outcome.values += lhWriteToBuffer(value).value_or("<unprintable>");
  }
  return outcome;
}

std::string LispSession::eval(std::string_view text) { return summary(run(text)); }

void LispSession::runCases(const std::string& path) {
  const std::vector<LispCase> cases = readCaseFile(path);
  // A file without cases would otherwise pass without checking anything.
  EXPECT_FALSE(cases.empty()) << "no cases in " << path;
  for (const LispCase& lispCase : cases) {
    // A skipped case defines nothing either, so later cases in the file must not depend on it.
    if (lispCase.slow && collection_ == Collection::kAtEveryAllocation) continue;
    const Outcome outcome = run(lispCase.expression);
    if (holds(lispCase, outcome)) continue;
    // Reported at the case's own line in the .lsp file. The failure is not fatal, so the remaining
    // cases still run.
    ADD_FAILURE_AT(path.c_str(), lispCase.line)
        << lispCase.expression << "\nexpected: " << lispCase.expected
        << "\n  actual: " << summary(outcome) << "\n  output: " << outcome.output;
  }
}

void LispSession::type(std::string_view text) {
  // Added at the end: what one evaluation leaves unread is there for the next, until a new session
  // clears it.
  consoleInput.insert(consoleInput.end(), text.begin(), text.end());
}

std::string LispSession::takeOutput() { return std::exchange(consoleOutput, ""); }

bool registerCaseFiles(const std::string& suite, const std::string& folder,
                       const CaseFileRunner& run) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".lsp") continue;
    const std::string path = entry.path().generic_string();
    for (const Collection collection : {Collection::kWhenNeeded, Collection::kAtEveryAllocation}) {
      const std::string name = entry.path().stem().string() +
                               (collection == Collection::kWhenNeeded ? "" : "/collecting");
      // Captures copies, `run` included, because the tests run after this function has returned.
      const auto body = [=] {
        if (run) return run(path, collection);
        LispSession(collection).runCases(path);
      };
      // googletest owns the test that the factory returns, and deletes it.
      testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, nullptr, path.c_str(), 1,
                            [=]() -> testing::Test* { return new CaseFileTest(body); });
    }
  }
  return true;
}
