/*
 * Checks that memory comes from the host once its basic suite is set and from elsewhere before,
 * and that each block is freed where it was made. The global suite pointer decides, so each test
 * clears it before its host goes.
 */
#include "shell/host_allocator.h"

#include <gtest/gtest.h>

#include "easel/host/host.h"
#include "shell/dll_instance.h"

namespace shell {
namespace {

TEST(HostAllocator, ABlockGoesBackToTheHeapThatMadeIt) {
  easel::Host easel;
  void* early = hostAllocate(10);
  host::basicSuite = easel.basicSuite();
  void* late = hostAllocate(0);
  hostFree(early);
  hostFree(nullptr);
  // The early block was made without the host and is not counted, while the late one is, though it
  // has no bytes.
  EXPECT_EQ(easel.live().blocks, 1);

  easel.failAllocation(1);
  EXPECT_THROW(hostAllocate(10), HostOutOfMemory);
  EXPECT_THROW(hostAllocate(SIZE_MAX), HostOutOfMemory);

  host::basicSuite = nullptr;
  // The suite is gone by now, yet the block must still find its way back to the host.
  hostFree(late);
  EXPECT_EQ(easel.live(), easel::LiveCounts{});
}

TEST(HostAllocator, ASmallBlockThatTheHostRefusesIsBorrowedAndTheFailureKept) {
  easel::Host easel;
  host::basicSuite = easel.basicSuite();
  easel.failAllocation(1);
  EXPECT_THROW(hostAllocateOrBorrow(1 << 20), HostOutOfMemory);
  EXPECT_NO_THROW(throwKeptFailure());

  easel.failAllocation(1);
  hostFree(hostAllocateOrBorrow(10));
  EXPECT_EQ(easel.live(), easel::LiveCounts{});
  // Throwing the kept failure also clears it, so it is raised once.
  EXPECT_THROW(throwKeptFailure(), HostOutOfMemory);
  EXPECT_FALSE(hasKeptFailure());
  host::basicSuite = nullptr;
}

TEST(DllInstance, IsAskedOfTheHostOnlyWithAReference) {
  easel::Host easel;
  host::basicSuite = easel.basicSuite();
  easel.pluginModule = &easel;
  EXPECT_EQ(getDllInstance(nullptr), nullptr);
  EXPECT_EQ(getDllInstance(easel.message().self), &easel);
  // Without a reference the answer is the one kept from the call before.
  EXPECT_EQ(getDllInstance(nullptr), &easel);

  easel.failCall(3);  // Having acquired the suite and got the access.
  EXPECT_EQ(getDllInstance(easel.message().self), nullptr);
  EXPECT_EQ(easel.live(), easel::LiveCounts{});
  host::basicSuite = nullptr;
}

}  // namespace
}  // namespace shell
