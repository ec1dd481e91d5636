// What the primitives make of answers that easel's documents never give.

#include <gtest/gtest.h>

#include "lisp/machine/primitive.h"
#include "platform/os/files.h"
#include "psbridge/bindings/bindings.h"
#include "psbridge/bindings/held_objects.h"
#include "psbridge/workers/conversions.h"
#include "psbridge/workers/host_objects.h"
#include "psbridge/workers/suites.h"
#include "tests/lisp/support/case_file.h"
#include "tests/lisp/support/lisp_session.h"
#include "tests/psbridge/hosted_run.h"

namespace {

using namespace easel;

// Initializing this constant registers the case files before main runs. Each run sets up its own
// host before the session that calls into it.
[[maybe_unused]] const bool kRegistered = registerCaseFiles(
    "Bridge", TESTS_FOLDER "/cases", [](const std::string& path, Collection collection) {
      const HostedRun run;
      LispSession(collection, defineBridgePrimitives).runCases(path);
    });

// The status as the primitives print it, kept as text so that it can be joined into the expected
// output.
const std::string kDoesNotFit = "1348563565";

class Answers : public testing::Test {
 protected:
  // Replaces the whole canned answer with a descriptor holding this one key, so every other key is
  // missing from it.
  void answerWith(TypeId key, const Value& value) {
    run.easel.cannedAnswer = Answer{.result = Descriptor{{{key, value}}}};
  }

  std::string eval(const std::string& text) { return session.eval(text); }

  // Declared before the session, so the host is set up first and outlives it.
  HostedRun run;
  LispSession session{Collection::kAtEveryAllocation, defineBridgePrimitives};
};

// 2147483647 + 1 does not fit in 32 bits and comes back as the lowest integer.
TEST_F(Answers, IntegersCrossInBothDirectionsAndWrap) {
  lhDefineSubr("SUM", binding::sum);
  EXPECT_EQ(eval("(sum 2147483647 1)"), "-2147483648");
}

// The optional arguments are a size and a type; without them an integer is asked for. A float is
// then cut towards zero, -2.75 to -2, while 1e10 is refused as too large. A text needs one place
// more than its characters: nine fit in a size of 10, ten do not. Where a unit or an enumeration
// type exists, it is printed between the value and the status.
TEST_F(Answers, InfoIsConvertedOnlyBetweenIntegerAndFloat) {
  const std::string mismatch = " " + kDoesNotFit;
  const struct {
    Value stored;
    const char* sizeAndType;
    std::string expected;
  } cases[] = {
      {-2000000000, "", "-2000000000 0"},
      {7, "0 4", "7 0 0"},
      {7, "8 5", "() 8" + mismatch},
      {7, "8 9", "() 8 0"},
      {7, "-1 3", "() -1" + mismatch},
      {-2.75, "", "-2 0"},
      {-2.75, "0 4", "-2.75 0 0"},
      {1e10, "", "()" + mismatch},
      {UnitFloat{77, 1.5}, "", "()" + mismatch},
      {UnitFloat{77, 1.5}, "0 4", "1.5 77 0"},
      {true, "", "1 0"},
      {true, "0 4", "() 0" + mismatch},
      {Enumerated{11, 22}, "", "()" + mismatch},
      {Enumerated{11, 22}, "0", "22 11 0"},
      {Enumerated{"BlnM"_id, 22}, "4 5", "() <*>" + mismatch},
      {Class{33}, "", "33 0"},
      {std::string("123456789"), "10 5", "\"123456789\" 9 0"},
      {std::string("1234567890"), "10 5", "() 10" + mismatch},
      {std::string("123456789"), "2000000000 5", "\"123456789\" 9 0"},
      {std::string("123456789"), "10 3", "() 9" + mismatch},
      {std::string(), "1 5", "\"\" 0 0"},
      {std::string(), "-1 5", "() -1" + mismatch},
      {List{}, "", "<*> 0"},
      {Reference{}, "", "<*> 0"},
      {Object{44, {}}, "9 5", "() 44" + mismatch},
      {Data{"raw"}, "", "() 558452048"},
  };
  for (const auto& [stored, sizeAndType, expected] : cases) {
    answerWith(1, stored);
    // The comparison goes through matches because some expected texts hold the wildcard <*>.
    EXPECT_PRED2(matches, expected, eval(std::string("(get-info 0 1 ") + sizeAndType + ")"))
        << codeToText(stored.type()) << " " << sizeAndType;
  }
}

// Both a default answer and one without a result must lead to the same output. Most calls still
// report status 0, so a caller cannot tell an empty value from a missing one; the colour
// conversion falls back on the first three components it was given.
TEST_F(Answers, AMissingKeyOrNoAnswerGivesAnEmptyValue) {
  const std::pair<const char*, const char*> cases[] = {
      {"(get-info 0 1)", "0 0"},
      {"(get-info 0 1 8 4)", "0 8 0"},
      {"(integer? (get-info 0 1 8 4))", "()"},
      {"(get-info 0 1 8 5)", "\"\" 8 0"},
      {"(get-selected-layer-name)", "\"\" 0"},
      {"(get-selected-layer-index)", "0 0"},
      {"(get-selected-doc-dimensions)", "(0 0) 0"},
      {"(get-selected-doc-pathname)", "\"\" -1715"},
      {"(ps-get-host-version)", "(0 0 0)"},
      {"(hf-confirm \"\")", "-51"},
      {"(call-hidden-filter)", "(0 0 0 0) 0"},
      {"(hf-get-background-color)", "() 0"},
      {"(hf-get-round-rect-info)", "(0 (0 0 0)) 0"},
      {"(get-resource 1 1)", "() 0"},
      {"(convert-color-to-rgb 0 '(10 20 30 40))", "(10 20 30)"},
  };
  for (const Answer& answer : {Answer{}, Answer{.result = std::nullopt}}) {
    run.easel.cannedAnswer = answer;
    for (const auto& [call, expected] : cases) EXPECT_EQ(eval(call), expected) << call;
  }
}

// The four select-by primitives return -1 both for an answer carrying a message and for no result
// at all. The last two calls return 0 in either case.
TEST_F(Answers, OnlyTheSelectByPrimitivesJudgeTheAnswer) {
  answerWith("Msge"_id, std::string("No such layer"));
  const std::string calls =
      "(list (select-by-name 0 \"\") (select-by-index 0 0) (select-by-id 0 0)"
      " (select-by-offset 0 0) (select-layer-by-name \"\") (select-doc-by-offset 0))";
  EXPECT_EQ(eval(calls), "(-1 -1 -1 -1 0 0)");
  run.easel.cannedAnswer->result.reset();
  EXPECT_EQ(eval(calls), "(-1 -1 -1 -1 0 0)");
}

TEST_F(Answers, TheFiltersNumbersComeFromTheirOwnKeys) {
  Descriptor all;
  int32_t number = 2000000000;
  for (const TypeId key :
       {"Rd  "_id, "Grn "_id, "Bl  "_id, "A   "_id, "Rds "_id, "Left"_id, "Top "_id}) {
    // Counting up before storing gives each key its own number, from 2000000001 for the first to
    // 2000000007 for the last, so a primitive that reads the wrong key shows in the output.
    all.put(key, ++number);
  }
  // The length of 9 is passed explicitly to keep the bytes after the null. The primitive returns
  // only what precedes it, "text".
  all.put("Dt  "_id, Data{std::string("text\0more", 9)});
  run.easel.cannedAnswer = Answer{.result = all};
  EXPECT_EQ(eval("(hf-get-background-color)"), "(2000000001 2000000002 2000000003 2000000004) 0");
  EXPECT_EQ(eval("(hf-get-round-rect-info)"), "(2000000005 (2000000001 2000000002 2000000003)) 0");
  EXPECT_EQ(eval("(call-hidden-filter)"), "(2000000006 2000000007 0 0) 0");
  EXPECT_EQ(eval("(call-invert-filter)"), "2000000006");
  EXPECT_EQ(eval("(get-resource 1 1)"), "\"text\" 0");

  // An answer that comes with a refusal is freed unread.
  run.easel.cannedAnswer->error = -3;
  EXPECT_EQ(eval("(hf-get-background-color)"), "() -3");
  EXPECT_EQ(eval("(ps-define-pattern-from-selection \"\")"), "()");
}

// At the longest length the text comes back whole; one character more gives an empty string, never
// a shortened one. The two path-to primitives print no status, so there the empty string is the
// only sign.
TEST_F(Answers, ATextIsGivenWholeOrNotAtAll) {
  Document& document = *run.easel.application.current();
  const struct {
    std::string& text;
    const char* call;
    size_t longest;
    std::string status;
    std::string statusWhenTooLong;
  } cases[] = {
      {document.artwork.layers.back().name, "(get-selected-layer-name)", 199, " 0",
       " " + kDoesNotFit},
      {document.path, "(get-selected-doc-pathname)", 399, " 0", " " + kDoesNotFit},
      {run.easel.pluginPath, "(get-path-to-plug)", 299, "", ""},
      {run.easel.hostPath, "(get-path-to-host)", 299, "", ""},
  };
  // The text member is a reference, so assigning to it changes what the host holds even though the
  // case itself is const.
  for (const auto& [text, call, longest, status, statusWhenTooLong] : cases) {
    text.assign(longest, 'x');
    EXPECT_EQ(eval(call), '"' + text + '"' + status) << call;
    text += 'x';
    EXPECT_EQ(eval(call), "\"\"" + statusWhenTooLong) << call;
  }
}

// 1e-50 is below the smallest single precision number and arrives as 0. 16777217 is 2^24 + 1,
// which single precision cannot hold, so 16777216 is stored.
TEST_F(Answers, FloatsGoThroughSinglePrecision) {
  EXPECT_EQ(eval("(set-levels 0 1e-50 1)"), "0");
  EXPECT_PRED2(matches, "<*>'Gmm ': 0f}]}", run.events.back());

  // The expression returns the descriptor's number, by which the stored value can then be looked
  // up in the host's ledger.
  const int32_t number = std::stoi(eval("(begin (set! d (action-descriptor--make)) d)"));
  EXPECT_EQ(eval("(ad--put-float d 1 16777217)"), "0");
  EXPECT_EQ(*run.easel.ledger.descriptors.find(psHeldDescriptor(number))->get<double>(1), 16777216);
}

TEST_F(Answers, SaveForWebConsumesItsOptionsHoweverItFails) {
  eval("(define (save) (save-for-web (action-descriptor--make) \"a.gif\"))");
  // Each round makes a later host call fail, and no descriptor may be left alive after any of
  // them. The loop ends once n exceeds the number of calls, when no routine is recorded as failed;
  // that last round is the successful save. The test for n == 1 lets the first round start, before
  // anything has failed.
  for (int n = 1; n == 1 || !run.easel.ledger.failedRoutine.empty(); ++n) {
    run.easel.failCall(n);
    eval("(save)");
    EXPECT_EQ(run.easel.live().descriptors, 0) << n;
  }
}

// The cancellation is set beforehand and is seen by the expression evaluated under the bar: it
// gives 1, followed by the status 0.
TEST_F(Answers, TheProgressBarIsMovedAndAsked) {
  EXPECT_EQ(eval("(progress-bar-test-abort)"), "0");
  run.easel.progress.cancelled = true;
  EXPECT_EQ(eval("(progress-bar-eval \"\" '(begin (progress-bar-update-progress 3 8) "
                 "(progress-bar-test-abort)))"),
            "1 0");
  EXPECT_EQ(run.easel.progress.done, 3);
  EXPECT_EQ(run.easel.progress.total, 8);
}

TEST_F(Answers, MissingSuitesHaveTheirOwnStatuses) {
  // From here on the primitives find no suites, and each has to answer without calling the host
  // through them.
  releaseSuites(suiteTable);
  EXPECT_EQ(eval("(list (open-doc-via-path \"a\") (new-doc 1 1) (progress-bar-test-abort))"),
            "(-5 -5 0)");
  EXPECT_EQ(eval("(progress-bar-eval \"\" '(car 5))"), "() -1");
  EXPECT_EQ(eval("(progress-bar-update-progress 1 2)"), "");
  // Compared as a character code, so the test needs no knowledge of how a separator such as a
  // backslash is printed.
  EXPECT_EQ(eval("(char->integer (string-ref (get-os-directory-separator) 0))"),
            std::to_string(os::directorySeparator()));
}

// "Oops" needs five places, four characters and the terminator. A capacity of 4 is refused rather
// than filled with a shortened message.
TEST_F(Answers, AMessageKeepsItsLastCharacter) {
  const OwnedDescriptor result(
      run.easel.ledger.descriptors.add({{{"Msge"_id, std::string("Oops")}}}));
  std::string message;
  EXPECT_EQ(psReadMessageText(result.get(), 4, message), kPsDoesNotFit);
  EXPECT_EQ(psReadMessageText(result.get(), 5, message), kPsOk);
  EXPECT_EQ(message, "Oops");
}

TEST(Conversions, CodesAndUnits) {
  // The first character becomes the highest byte. The byte E9 must be taken as unsigned, since
  // sign extension would spill into the bytes above it.
  EXPECT_EQ(psTextToCode("ab\xE9z"), 0x6162E97Au);
  // 36 / 72 * 300 = 150, and the next line goes back the same way. A resolution of 0 gives 0
  // instead of a division by zero.
  EXPECT_EQ(psUnitToPixels(36, "#Rlt"_id, 300), 150);
  EXPECT_EQ(psPixelsToUnit(150, "#Rlt"_id, 300), 36);
  EXPECT_EQ(psPixelsToUnit(150, "#Rlt"_id, 0), 0);
}

}  // namespace
