/*
 * Checks the bytecode verifier with pairs of short programs: one that it must accept, and a close
 * variant that it must refuse. verifies turns the hex text of each into bytes and passes them on
 * with a fixed table of literals.
 */
#include "lisp/machine/verifier.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// Literal 3 is a symbol and literal 4 is not.
bool verifies(const char* hex) {
  std::vector<uint8_t> bytes;
  std::istringstream text(hex);
  // Read as an int, because extraction into a uint8_t would take a single character, not a hex
  // number.
  for (int byte = 0; text >> std::hex >> byte;) bytes.push_back(static_cast<uint8_t>(byte));
  // Literals are numbered from 0 to 4. The programs below are written for this table, so changing
  // its length or the place of its symbol can change which of them are sound.
  constexpr bool kIsSymbol[] = {false, false, false, true, false};
  return lhVerifyBytecode(bytes, kIsSymbol);
}

TEST(Verifier, TellsSoundCodeFromItsNearestDamage) {
  const struct {
    const char* rule;
    const char* sound;
    const char* damaged;
  } kCases[] = {
      {"arguments are bound first", "12 00 0e 0d", "0e 0d"},
      {"and only once", "12 00 03 00 02", "12 00 03 00 00"},
      {"code does not run off its end", "12 00 ff", "12 00 0e"},
      {"instructions are whole", "12 00 0c 00", "12 00 0c"},
      {"targets are inside", "12 00 02 00 05 0d", "12 00 02 00 06 0d"},
      {"literals exist", "12 00 04 04 0d", "12 00 04 05 0d"},
      {"globals are symbols", "12 00 05 03 0d", "12 00 05 04 0d"},
      {"variables exist", "12 01 07 00 02 0d", "12 01 07 00 03 0d"},
      {"a frame's parent is no variable", "12 00 09 01 02 0d", "12 00 09 01 00 0d"},
      {"operands were pushed", "12 00 10 1b 0d", "12 00 1b 0d"},
      {"arguments were pushed", "12 00 10 0b 01 0d", "12 00 10 0b 02 0d"},
      {"a count of values is no mere word", "12 00 2c 2f 0d", "12 00 10 2f 0d"},
      {"paths agree", "12 00 0e 01 00 02 0d", "12 00 10 01 00 02 0d"},
      {"frames have their two first slots", "12 00 28 00 02 04 0d", "12 00 28 00 01 04 0d"},
      {"the arguments' frame stays", "12 00 28 00 02 04 29 0d", "12 00 29 0d"},
      {"a catch is ended", "12 00 30 00 06 31 0d", "12 00 30 00 06 00 0d"},
      {"a protection is ended", "12 00 32 2c 33 2f 0d", "12 00 32 0c 00"},
  };
  // A failed expectation does not end the loop, and `rule` tells which pair it was.
  for (const auto& [rule, sound, damaged] : kCases) {
    EXPECT_TRUE(verifies(sound)) << rule;
    EXPECT_FALSE(verifies(damaged)) << rule;
  }
}

}  // namespace
