/*
 * Tests the acquiring of suites and the use of handles against `easel`, a host that can lack
 * suites, fail calls and count what is still held. The fixture points the global basicSuite at it,
 * and tests clear or restore that pointer to play a host that offers nothing. Emulated memory is
 * tested without the fixture, as it needs no host.
 */
#include "easel/host/host.h"

#include <gtest/gtest.h>

#include "platform/host/auto_suite.h"
#include "platform/host/emulated_memory.h"
#include "platform/host/handles.h"
#include "platform/host/progress_suite.h"
#include "platform/host/suite_table.h"

namespace host {
namespace {

class Suites : public testing::Test {
 protected:
  Suites() { basicSuite = easel.basicSuite(); }
  // Runs after the test body's locals are destroyed, so an AutoSuite has let go of its suite by
  // then, and whatever is still counted was leaked.
  ~Suites() override {
    basicSuite = nullptr;
    EXPECT_EQ(easel.live(), easel::LiveCounts{});
  }

  easel::Host easel;
};

TEST_F(Suites, ATableStopsAtTheFirstMissingSuiteAndReleasesWhatItHas) {
  const HandleSuite* handles = nullptr;
  const ProgressSuite* progress = nullptr;
  // Not null at first, to show that entries after the missing suite are cleared as well, not just
  // left as they were.
  const ListSuite stale = {};
  const ListSuite* lists = &stale;
  const SuiteTableEntry table[] = {suiteTableEntry(handles), suiteTableEntry(progress),
                                   suiteTableEntry(lists)};
  easel.missingSuites = {ProgressSuite::kName};
  EXPECT_EQ(acquireSuites(table), kHostInsufficient);
  EXPECT_TRUE(handles && !progress && !lists);
  releaseSuites(table);
  EXPECT_FALSE(handles);

  basicSuite = nullptr;
  EXPECT_EQ(acquireSuites(table), kHostInsufficient);
}

TEST_F(Suites, AnAutoSuiteIsAcquiredOnceAndOnlyWhenUsed) {
  // Using the suite throws when it cannot be acquired; this turns both outcomes into a value to
  // compare.
  const auto errorOf = [](AutoSuite<ProgressSuite>& suite) -> SuiteError {
    try {
      return suite->TestAbort();
    } catch (const SuiteError error) {
      return error;
    }
  };
  AutoSuite<ProgressSuite> suite;
  EXPECT_EQ(easel.live().suites, 0);
  basicSuite = nullptr;
  EXPECT_EQ(errorOf(suite), kParameterError);
  basicSuite = easel.basicSuite();
  easel.failCall(1);
  // A failure is not remembered: the same object fails twice for different reasons, then acquires
  // the suite on the next use.
  EXPECT_EQ(errorOf(suite), easel::kInjectedFailure);
  EXPECT_EQ(errorOf(suite) + errorOf(suite), kNoError);
  // Still one after two successful uses, so the second acquired nothing.
  EXPECT_EQ(easel.live().suites, 1);
}

TEST_F(Suites, HandlesBehaveAlikeFromTheHostAndEmulated) {
  HandleProcs later = *easel.handleProcs();
  // Another version makes the functions below fall back to emulated handles, which the host does
  // not count: hence 0 live handles for `later` and 1 for the host's own.
  ++later.header.version;
  for (const HandleProcs* procs : {easel.handleProcs(), &std::as_const(later)}) {
    const Handle handle = bytesToHandle(procs, std::string(300, 'x'));
    EXPECT_EQ(easel.live().handles, procs == &later ? 0 : 1);
    const CountedString counted = handleToPString(procs, handle);
    // Of 300 characters 254 are kept, which leaves room for the terminating zero at index 254.
    EXPECT_EQ(counted.text(), std::string(254, 'x'));
    EXPECT_EQ(counted.characters[254], '\0');
    // A refused size leaves the handle usable, as the next call shows.
    EXPECT_EQ(hostSetHandleSize(procs, handle, -1), kOutOfMemory);
    EXPECT_EQ(hostSetHandleSize(procs, handle, 5), kNoError);
    EXPECT_EQ(handleToBytes(procs, handle), "xxxxx");
    char buffer[4];
    handleToCString(procs, handle, buffer);
    // Four bytes hold three characters and the terminating zero, so "xxxxx" is cut to "xxx".
    EXPECT_STREQ(buffer, "xxx");
    handleToCString(procs, nullptr, buffer);
    EXPECT_STREQ(buffer, "");
    hostDisposeHandle(procs, handle);
  }
}

TEST(EmulatedMemory, IsZeroedAndRemembersItsLastError) {
  EXPECT_EQ(emulatedNewHandle(-1), nullptr);
  EXPECT_EQ(emulatedMemoryError(), kOutOfMemory);
  // A size of 0 is also what an empty handle would give; the error tells them apart.
  EXPECT_EQ(emulatedHandleSize(nullptr), 0);
  EXPECT_EQ(emulatedMemoryError(), kNullHandle);
  EXPECT_EQ(emulatedResizeHandle(nullptr, 1), kBadHandle);

  const Handle handle = emulatedNewHandle(2);
  EXPECT_EQ(emulatedMemoryError(), kNoError);
  (*handle)[0] = 'a';
  emulatedResizeHandle(handle, 3);
  EXPECT_EQ(emulatedRecoverHandle(*handle), handle);
  const Handle copy = emulatedDuplicateHandle(handle);
  emulatedDisposeHandle(handle);
  // The original is disposed of already, so the copy has bytes of its own. Both bytes after the
  // 'a' are zero, the one from the start and the one added by growing from 2 to 3; the explicit
  // length keeps them in the expected string.
  EXPECT_EQ(handleToBytes(nullptr, copy), std::string("a\0\0", 3));
  emulatedDisposeHandle(copy);
}

}  // namespace
}  // namespace host
