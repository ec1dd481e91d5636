/*
 * Runs the big-number case files in a Lisp session and tests the prime search directly at the top
 * of the 32-bit range.
 */
#include "guiprims/big_numbers/keys.h"

#include <gtest/gtest.h>

#include "guiprims/registration.h"
#include "tests/lisp/support/lisp_session.h"

namespace {

[[maybe_unused]] const bool kRegistered = registerCaseFiles(
    "BigNumbers", CASES_FOLDER, [](const std::string& path, Collection collection) {
      LispSession(collection, gui::registerBdPrimitives).runCases(path);
    });

TEST(RandomPrime, SearchesUpwardsAndStopsAtTheTop) {
  constexpr int32_t kRounds = 50;
  constexpr uint32_t kLargestPrime = 0xFFFFFFFB;
  // The two top bits are set first, so the search starts at 0xFFFFFFF0.
  EXPECT_EQ(gui::randomPrime({0x3FFFFFF0}, kRounds), gui::Words{kLargestPrime});
  EXPECT_EQ(gui::randomPrime({kLargestPrime + 1}, kRounds), std::nullopt);
}

}  // namespace
