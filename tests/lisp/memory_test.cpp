/*
 * Tests the collector and the heap: when it grows, what it reuses, how it reports exhaustion and
 * how it treats roots, deep data and open files. The fixture's root, kept, holds whatever must
 * survive, and its helpers bring the heap to an exact number of free cells. Tests compare the
 * figures of lhRoomInfo before and after.
 */
#include <gtest/gtest.h>

#include "lisp/embed/engine.h"
#include "lisp/memory/lists.h"
#include "lisp/memory/packages.h"
#include "lisp/ports/port.h"
#include "platform/os/files.h"
#include "tests/lisp/support/lisp_session.h"

namespace {

class Memory : public testing::Test {
 protected:
  ~Memory() override { lhHeapLimit = INT32_MAX; }

  // Keeps cells alive until that many are left free by a collection.
  void fillUntilFree(int32_t cells) {
    // Makes sure that more cells are free than the callers want left. The count is then taken
    // after a collection, and each pair added to kept uses up one.
    lhAddNodeSegment(2 * lhNodeSegmentSize);
    lhCollectGarbage();
    for (int32_t n = lhRoomInfo().freeCells; n > cells; --n) kept = lhNewCons(kNil, kept);
  }
  static void allocateUntilCollection() {
    // Runs one time more than there are free cells, so the last allocation has to collect. The
    // pairs are garbage, and the collection gets all of them back.
    for (int32_t n = lhRoomInfo().freeCells; n >= 0; --n) lhNewCons(kNil, kNil);
  }

  LispSession session;
  Root kept;
};

TEST_F(Memory, GrowsOnlyWhenLessThanASegmentIsFreeAfterCollecting) {
  // With exactly one segment's worth of cells free after the collection the heap stays as it is.
  // With one cell fewer it gains one segment.
  for (const int32_t shortfall : {0, 1}) {
    fillUntilFree(lhNodeSegmentSize - shortfall);
    const lhRoom before = lhRoomInfo();
    allocateUntilCollection();
    EXPECT_EQ(lhRoomInfo().collections, before.collections + 1);
    EXPECT_EQ(lhRoomInfo().nodeSegments, before.nodeSegments + shortfall);
  }
}

TEST_F(Memory, ALargeVectorGetsASegmentOfItsOwnSizeWhichIsUsedAgain) {
  lhCollectGarbage();
  const int32_t before = lhRoomInfo().totalBytes;
  for (int i = 0; i < 3; ++i) lhNewVector(19998);
  // The 19998 elements and two more words make 20000 words of four bytes. Three vectors cost only
  // one segment, since each is garbage by the time the next is made.
  EXPECT_EQ(lhRoomInfo().totalBytes, before + 20000 * 4);
}

TEST_F(Memory, ExhaustionIsAnAbortThatTheEngineSurvives) {
  lhHeapLimit = lhRoomInfo().totalBytes + 1000000;
  // At four bytes an element this size does not fit in 32 bits, so it must not wrap round to a
  // small request.
  EXPECT_EQ(session.eval("(make-vector 2000000000)"), "!! insufficient vector space");
  EXPECT_EQ(session.eval("(let ((all '())) (while #t (set! all (cons 1 all))))"),
            "!! insufficient node space");
  EXPECT_EQ(session.eval("(list 1 2)"), "(1 2)");
}

TEST_F(Memory, NoShapeOfDataIsTooDeepToCollect) {
  constexpr int kDepth = 200000;
  lhAddNodeSegment(3 * kDepth);
  lhAddVectorSegment(4 * kDepth);
  for (int i = 0; i < kDepth; ++i) {
    const Root vector = lhNewVector(1);
    // The right side is evaluated first, so the address of the element is taken only after the new
    // pairs, whose allocation could move the vector's storage. Each level nests through an
    // element, a car and a cdr, which a collector using plain recursion could not follow this far
    // down.
    elements(vector)[0] = lhNewCons(lhNewCons(kNil, kept), kNil);
    kept = vector;
  }
  lhCollectGarbage();
  int depth = 0;
  for (lhRef level = kept; isVector(level); level = cdr(car(elements(level)[0]))) ++depth;
  EXPECT_EQ(depth, kDepth);
}

TEST_F(Memory, RootsKeepValuesWhileTheirStorageMoves) {
  lhRef variable;
  lhAddRoot(&variable);
  lhCollectAtEveryAllocation(true);
  variable = lhNewForeignPtr(toLisp("tag"), nullptr);
  const char* const before = stringText(variable->foreign.tag);
  kept = lhNewStringCopy(variable->foreign.tag);
  // The allocation collected and moved the string's storage. The raw pointer is out of date, while
  // access through the root finds the same text.
  EXPECT_NE(stringText(variable->foreign.tag), before);
  EXPECT_EQ(stringView(variable->foreign.tag), "tag");
  EXPECT_EQ(stringView(kept), "tag");

  EXPECT_TRUE(lhRemoveRoot(&variable));
  EXPECT_FALSE(lhRemoveRoot(&variable));
  lhCollectGarbage();
  // Nothing has been allocated since the collection, so the freed cell still shows what it was.
  EXPECT_EQ(variable->type, lhType::kFree);
  EXPECT_EQ(variable->free.formerType, lhType::kForeignPtr);
}

TEST_F(Memory, AnUnreachableFileIsClosed) {
  const std::string path = session.scratch().path("file");
  // The port is not stored anywhere, so it is garbage at once, with its text still in the buffer.
  lhPutString(lhNewFileStream(std::fopen(path.c_str(), "w"), kStreamOutput), "buffered");
  EXPECT_EQ(os::readFile(path), "");
  lhCollectGarbage();
  EXPECT_EQ(os::readFile(path), "buffered");
}

TEST_F(Memory, ANewWorkspaceForgetsTheRootsOfTheOld) {
  kept = toLisp("old");
  const lhHostHooks none;
  ASSERT_TRUE(lhStartEngine(&none));
  EXPECT_EQ(kept, kNil);
}

TEST(Symbols, TheNameHashTakesBytesAsSigned) {
  EXPECT_EQ(lhNameHash("AB"), ('A' * 4u) ^ 'B');
  // The byte E9 is -23 as a signed character and extends to FFFFFFE9. An unsigned reading would
  // give another hash.
  EXPECT_EQ(lhNameHash("A\xE9"), ('A' * 4u) ^ 0xFFFFFFE9u);
}

}  // namespace
