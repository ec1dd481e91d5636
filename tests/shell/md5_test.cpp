/*
 * Compares the hex digests of texts of chosen lengths with known ones.
 */
#include "shell/md5.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

// Around 56 bytes the length no longer fits into the last block.
TEST(Md5, GivesTheKnownDigests) {
  // The padding takes one byte and the length eight: 55 + 1 + 8 fills a block of 64 exactly, while
  // 56 bytes need a second one.
  const std::pair<std::string, std::string> kCases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {std::string("a\0\xff", 3), "b400e11f5b771d40145d1dc70b3d7b8c"},
      {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
      {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
      {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
      {std::string(1000, 'x'), "398533d48111e9f664b1f64cb10c4b63"},
  };
  for (const auto& [bytes, digest] : kCases) EXPECT_EQ(md5HexOfBuffer(bytes), digest) << bytes;
}

}  // namespace
}  // namespace shell
