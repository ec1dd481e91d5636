// Runs calls.txt: once as it is, and once for each suite call that a primitive makes, failing that.

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "lisp/embed/entries.h"
#include "lisp/memory/root.h"
#include "tests/lisp/support/case_file.h"
#include "tests/lisp/support/lisp_session.h"
#include "tests/psbridge/hosted_run.h"

namespace {

constexpr const char* kCallsFile = TESTS_FOLDER "/calls.txt";
// Its fourth line's form does not read.
constexpr const char* kBrokenCallsFile = TESTS_FOLDER "/broken_calls.txt";

// One entry of the calls file. The defaults stand for a call without marked lines: it gives 0,
// makes no events, and gives a bare status when a suite call fails.
struct Call {
  int line;
  std::string form;
  std::string setup = {};
  std::vector<std::string> events = {};
  std::string values = "0";
  std::string afterFailure = "STATUS";
  std::string afterFailedRead = {};
};

// Files an indented line under its call by its marker, which is cut off first: "  => 5" leaves the
// values "5". The bare two spaces are tried last, since the other markers begin with them too and
// would be taken for events.
void addLine(Call& call, std::string_view line) {
  const auto after = [&](std::string_view marker) {
    const bool marked = line.starts_with(marker);
    if (marked) line.remove_prefix(marker.size());
    return marked;
  };
  if (after("    ")) {
    call.events.back().append(" ").append(line);
  } else if (after("  with ")) {
    call.setup += line;
  } else if (after("  => ")) {
    call.values = line;
  } else if (after("  !! ")) {
    call.afterFailure = line;
  } else if (after("  ?? ")) {
    call.afterFailedRead = line;
  } else if (after("  ")) {
    call.events.emplace_back(line);
  }
}

// A parenthesis in the first column opens a call, and indented lines add to the latest one, so a
// call must come before any of them. Other lines are skipped but still counted, which keeps the
// numbers those of the file.
std::vector<Call> readCalls(const char* path) {
  std::vector<Call> calls;
  std::ifstream file(path);
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    if (line.starts_with('(')) calls.push_back({number, line});
    if (line.starts_with(' ')) addLine(calls.back(), line);
  }
  // A file that cannot be opened reads as one without calls, and the tests would pass having
  // played nothing.
  EXPECT_FALSE(calls.empty());
  return calls;
}

struct Outcome {
  // Printed after a failed expectation: what the console said, if the call raised a Lisp error.
  std::string why() const {
    return errorReport.empty() ? "" : "\nthe call raised an error:" + errorReport;
  }

  std::string values;
  std::string errorReport;
  std::vector<std::string> events;
  std::string failedRoutine;
  int callsSinceFailure;
};

bool isReadingAnAnswer(const std::string& routine) {
  return routine == "HasKey" || routine == "GetValue";
}

// Gives the values that a call must return once the routine has failed. The default "STATUS"
// becomes the number alone, while "#f STATUS" keeps its "#f ". The replacement runs to the end of
// the text, so STATUS has to come last.
std::string expectedAfter(const Call& call, const std::string& routine) {
  if (isReadingAnAnswer(routine) && !call.afterFailedRead.empty()) return call.afterFailedRead;
  const bool isHandleRoutine = routine == "New" || routine == "SetLock";
  const int status = isHandleRoutine ? host::kOutOfMemory : easel::kInjectedFailure;
  std::string expected = call.afterFailure;
  if (const size_t at = expected.find("STATUS"); at != expected.npos) {
    expected.replace(at, expected.npos, std::to_string(status));
  }
  return expected;
}

class Calls : public testing::TestWithParam<Collection> {
 protected:
  // Failures name the call's line of the file. One whose form does not compile ends the run, since
  // what follows would make the call before it.
  void playTheirEvents(const char* path) {
    for (const Call& call : readCalls(path)) {
      const testing::ScopedTrace trace(path, call.line, call.form);
      if (!prepare(call)) return;
      const Outcome outcome = make(/*callToFail=*/0);
      EXPECT_PRED2(matches, call.values, outcome.values) << outcome.why();
      EXPECT_EQ(outcome.events.size(), call.events.size()) << outcome.why();
      for (size_t i = 0; i < std::min(call.events.size(), outcome.events.size()); ++i) {
        EXPECT_PRED2(matches, call.events[i], outcome.events[i]) << outcome.why();
      }
    }
  }

  // Makes the call again and again, failing its first suite call, then its second, until a run
  // ends with none failed. A call with three suite calls is thus made four times.
  void failEachSuiteCall(const char* path) {
    for (const Call& call : readCalls(path)) {
      const testing::ScopedTrace trace(path, call.line, call.form);
      if (!prepare(call)) return;
      for (int n = 1;; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        const Outcome outcome = make(n);
        const std::string& routine = outcome.failedRoutine;
        if (routine.empty()) {
          // No failure at n = 1 would mean that the call makes no suite call at all.
          EXPECT_GT(n, 1);
          break;
        }
        EXPECT_PRED2(matches, expectedAfter(call, routine), outcome.values)
            << routine << outcome.why();
        const bool isUnchecked = isReadingAnAnswer(routine) && !call.afterFailedRead.empty();
        EXPECT_TRUE(isUnchecked || outcome.callsSinceFailure == 0) << "went on after " << routine;
      }
    }
  }

 private:
  // Compiles the call once, however often it is then made. False, after a failure, if it does not.
  bool prepare(const Call& call) {
    // The closing 0 gives the-setup a body and a value even where the call has no setup.
    for (const std::string& definition :
         {"(define (the-setup) " + call.setup + " 0)", "(define (the-call) " + call.form + ")"}) {
      const LispSession::Outcome outcome = session_.run(definition);
      if (outcome.failed) {
        ADD_FAILURE() << definition << outcome.output;
        return false;
      }
    }
    return true;
  }

  // Each making has a host of its own, whose end checks that nothing is still held, so every
  // injected failure is also checked for leaks.
  Outcome make(int callToFail) {
    HostedRun run;
    EXPECT_EQ(lhInvokeNamedProcedure({}, "THE-SETUP"), 1) << session_.takeOutput();
    session_.takeOutput();
    // Cleared and armed after the setup, so that its events are not compared and its suite calls
    // are not counted towards the one to fail.
    run.events.clear();
    run.easel.failCall(callToFail);
    RootedVector values(4);
    const int count = lhInvokeNamedProcedure(values, "THE-CALL");
    std::string written;
    for (int i = 0; i < count; ++i) written += (i > 0 ? " " : "") + *lhWriteToBuffer(values[i]);
    // A negative count is a raised error: no values are written, and the console's text becomes
    // the report.
    return {written, count < 0 ? session_.takeOutput() : "", run.events,
            run.easel.ledger.failedRoutine, run.easel.ledger.callsSinceFailure};
  }

  LispSession session_{GetParam(), defineBridgePrimitives};
};

TEST_P(Calls, PlayTheirEvents) { playTheirEvents(kCallsFile); }

TEST_P(Calls, StopAtTheFirstFailureAndLeakNothing) { failEachSuiteCall(kCallsFile); }

TEST_P(Calls, ReportABrokenFormAlone) {
  const std::function<void()> runs[] = {[&] { playTheirEvents(kBrokenCallsFile); },
                                        [&] { failEachSuiteCall(kBrokenCallsFile); }};
  for (const std::function<void()>& run : runs) {
    testing::TestPartResultArray failures;
    {
      // Failures are caught only within this block, so that the expectations after it report as
      // usual.
      const testing::ScopedFakeTestPartResultReporter reporter(&failures);
      run();
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                testing::HasSubstr(std::string(kBrokenCallsFile) + ":4: "));
  }
}

INSTANTIATE_TEST_SUITE_P(Bridge, Calls,
                         testing::Values(Collection::kWhenNeeded, Collection::kAtEveryAllocation),
                         [](const auto& test) { return test.index == 0 ? "plain" : "collecting"; });

}  // namespace
