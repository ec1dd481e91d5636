#include "platform/os/win32/widened_count.h"

#include <gtest/gtest.h>

namespace {

constexpr uint64_t kRound = uint64_t{1} << 32;

TEST(WidenedCount, GoesOnWhereTheSystemsCountStartsAgain) {
  const struct {
    uint64_t latest;
    uint32_t low;
    uint64_t expected;
  } cases[] = {
      {0, 0xFFFFFFF0, 0xFFFFFFF0},                         // the first reading, however late
      {1000, 1500, 1500},                                  // on
      {0xFFFFFFF0, 0x10, kRound + 0x10},                   // into the next round
      {3 * kRound + 0xFFFFFFF0, 0x10, 4 * kRound + 0x10},  // and the one after
      {kRound + 2000, 1990, kRound + 2000},                // overtaken, by whichever round
      {kRound + 0x10, 0xFFFFFFF0, kRound + 0x10},          // overtaken across the start
      {1000, 1000 + 0x7FFFFFFFU, 1000 + 0x7FFFFFFFU},      // the longest pause that it sees
  };
  for (const auto& [latest, low, expected] : cases) {
    EXPECT_EQ(os::widenedCount(latest, low), expected) << latest << " " << low;
  }
}

}  // namespace
