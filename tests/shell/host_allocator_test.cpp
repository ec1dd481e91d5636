#include "shell/host_allocator.h"

#include <gtest/gtest.h>

#include "easel/host/host.h"

namespace shell {
namespace {

TEST(HostAllocator, ABlockGoesBackToTheHeapThatMadeIt) {
  easel::Host easel;
  void* early = hostAllocate(10);
  host::basicSuite = easel.basicSuite();
  void* late = hostAllocate(0);
  hostFree(early);
  hostFree(nullptr);
  EXPECT_EQ(easel.live().blocks, 1);

  easel.failAllocation(1);
  EXPECT_THROW(hostAllocate(10), HostOutOfMemory);
  EXPECT_THROW(hostAllocate(SIZE_MAX), HostOutOfMemory);

  host::basicSuite = nullptr;
  hostFree(late);
  EXPECT_EQ(easel.live(), easel::LiveCounts{});
}

}  // namespace
}  // namespace shell
