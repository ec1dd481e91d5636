/*
 * Tests the entry points through which a host program starts the engine, evaluates text, calls
 * procedures, loads files and prints values. The Embedding tests share a session that collects at
 * every allocation and has a primitive, FROM-HOST, which enters the engine again from inside a
 * running program. The Start tests call lhStartEngine directly, with various arguments and limits,
 * and put the global settings back afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "lisp/embed/engine.h"
#include "lisp/embed/entries.h"
#include "lisp/machine/primitive.h"
#include "lisp/memory/packages.h"
#include "tests/lisp/support/lisp_session.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// (from-host procedure): what the entry answered.
lhRef fromHost() { return toLisp(lhInvokeProcedure({}, onlyArg())); }

class Embedding : public testing::Test {
 protected:
  // Evaluates one expression and expects exactly one value. The result is a bare reference, so a
  // caller that allocates before using it has to put it in a Root.
  lhRef value(std::string_view text) {
    lhRef result = kNil;
    EXPECT_EQ(lhEvalText({&result, 1}, text), 1) << session.takeOutput();
    return result;
  }

  LispSession session{Collection::kAtEveryAllocation, [] { lhDefineSubr("FROM-HOST", fromHost); }};
};

// The answer is the number of values produced, not stored: three come back, the span has room for
// two, and the third element of the array stays nil.
TEST_F(Embedding, ValuesAreCountedAllAndStoredAsFarAsTheyFit) {
  std::array<lhRef, 3> values = {};
  EXPECT_EQ(lhInvokeNamedProcedure(std::span(values).first(2), "VALUES",
                                   {immediate(1), immediate(2), immediate(3)}),
            3);
  EXPECT_THAT(values, ElementsAre(immediate(1), immediate(2), kNil));
  EXPECT_EQ(lhSendToObjectNamed(values, value("(object 'new)"), "CLASS"), 1);
  EXPECT_EQ(values[0], symbolValue(lhInternName("OBJECT")));
}

TEST_F(Embedding, EachFailureHasItsCode) {
  // Only the first expression is evaluated. The second would fail, as the same text does on its
  // own below.
  EXPECT_EQ(lhEvalText({}, "(+ 1 2) (car 5)"), 1);
  EXPECT_EQ(lhEvalText({}, " ; nothing"), kNoDatum);
  // Text that breaks off inside an expression is an error, unlike text that holds no expression at
  // all.
  EXPECT_EQ(lhEvalText({}, "(unfinished"), kLispError);
  EXPECT_EQ(lhEvalText({}, "(car 5)"), kLispError);
  EXPECT_EQ(lhLoadNamedFile(session.scratch().path("missing.lsp")), kLispError);
  EXPECT_EQ(lhLoadNamedFile(session.scratch().write("there.lsp", "1")), 0);
  EXPECT_EQ(lhInvokeNamedProcedure({}, "NOBODY"), kLispError);
  EXPECT_THAT(session.takeOutput(), HasSubstr("unbound symbol - nobody"));
  // After all these failures both stacks must be back at their bases, or each failed entry would
  // leave less room for the next.
  EXPECT_EQ(lhValueStackPtr, lhValueStackBase);
  EXPECT_EQ(lhControlStackPtr, lhControlStackBase);
}

// Each escape aims at something outside the host primitive: the error catch, the out catch or the
// continuation k. It must end at the inner entry, which answers -2, and the evaluation around it
// goes on. The variable a is read before and after the call to show that the outer frame survives.
TEST_F(Embedding, NothingLeavesANestedEntry) {
  for (const std::string escape : {"(car 5)", "(throw 'out 1)", "(throw-error 1)", "(k 1)"}) {
    EXPECT_EQ(session.eval("(let ((a \"kept\")) (catch 'error (catch 'out (call/cc (lambda (k)"
                           "  (list a (from-host (lambda () " +
                           escape + ")) a))))))"),
              "(\"kept\" -2 \"kept\")")
        << escape;
  }
}

TEST_F(Embedding, AFailingProcedureOfACompiledTextDoesNotStopTheNext) {
  // Each procedure has one literal and six bytes. The first applies car to its literal 5 and
  // fails. The second is split between two chunks in the middle of its bytes, so a chunk need not
  // end where a record does.
  const std::string_view pieces[] = {"C () ()\n1 6\n12 00 04 03 1c 0d\nD 5\n",
                                     "C () ()\n1 6\n12 00 0e ", "06 03 0d\nD reached\n"};
  EXPECT_EQ(lhLoadFaslChunks(pieces), 0);
  EXPECT_THAT(session.takeOutput(), HasSubstr("incorrect type - 5"));
  EXPECT_EQ(session.eval("reached"), "#t");
  // Without the third chunk the second procedure has only three of its six bytes, and the load as
  // a whole fails.
  EXPECT_EQ(lhLoadFaslChunks(std::span(pieces).first(2)), kLispError);
}

TEST_F(Embedding, PrintsToABuffer) {
  // Rooted because it is printed twice, and printing may allocate.
  const Root list = value("(list \"a\" #\\b)");
  EXPECT_EQ(lhWriteToBuffer(list), "(\"a\" #\\b)");
  EXPECT_EQ(lhDisplayToBuffer(list), "(a b)");
  // The object's own print method fails with (car 5), so there is no text to return.
  EXPECT_EQ(lhWriteToBuffer(value("(((class 'new '()) 'answer 'print '(p) '((car 5))) 'new)")),
            std::nullopt);
}

class Start : public testing::Test {
 protected:
  // These settings are global and outlive an engine, so each is put back for the tests that
  // follow.
  ~Start() override {
    lhNodeSegmentSize = nodes_;
    lhVectorSegmentSize = words_;
    lhTraceFlag = false;
    lhHeapLimit = INT32_MAX;
  }

  static constexpr lhHostHooks kNoHooks = {};

 private:
  // Initialised when the fixture is built, before the test body can change the sizes.
  int32_t nodes_ = lhNodeSegmentSize;
  int32_t words_ = lhVectorSegmentSize;
};

TEST_F(Start, TakesItsOptionsOutOfTheArguments) {
  // The first argument is the program's name and stays, although it looks like an option. A number
  // may be joined to its option or follow it, as 20000 and 30000 do. Arguments with a wrong tail,
  // such as -%nope and -%t1, are left for the program. A size of 0 or a missing number is taken
  // out but changes nothing.
  ASSERT_TRUE(lhStartEngine(&kNoHooks, {"-%n1", "-%n20000", "x", "-%t", "-%v", "30000", "-%nope",
                                        "-%t1", "-%n0", "-%v"}));
  EXPECT_THAT(lhArgv, ElementsAre("-%n1", "x", "-%nope", "-%t1"));
  EXPECT_EQ(lhNodeSegmentSize, 20000);
  EXPECT_EQ(lhVectorSegmentSize, 30000);
  EXPECT_TRUE(lhTraceFlag);
}

TEST_F(Start, WorksWithTheSmallestSegmentsAndWithoutItsImage) {
  // Neither the unusable image name nor segments of size 1 may keep the engine from starting.
  ASSERT_TRUE(lhStartEngine(&kNoHooks, {"program", "-%n1", "-%v1"}, "no such image"));
  lhRef sum = kNil;
  EXPECT_EQ(lhEvalText({&sum, 1}, "(+ 1 2)"), 1);
  EXPECT_EQ(sum, immediate(3));
}

TEST_F(Start, FailsCleanlyWhereverMemoryRunsOut) {
  // Under each of these limits the start has to answer false instead of ending the process.
  for (const int32_t limit : {1000, 270000, 370000}) {
    lhHeapLimit = limit;
    EXPECT_FALSE(lhStartEngine(&kNoHooks)) << limit;
  }
}

}  // namespace
