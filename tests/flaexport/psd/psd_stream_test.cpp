/*
 * Checks a big-endian reader over a file or over bytes in memory: numbers, padded strings, and the
 * two scoped guards that move its limits. Reads advance one shared position, so the order of the
 * lines matters, and a read past the end is expected to fail with kBadFile.
 */
#include "flaexport/psd/psd_stream.h"

#include <gtest/gtest.h>

#include "tests/flaexport/support/error_of.h"
#include "tests/support/scratch_folder.h"

namespace kestrow {
namespace {

using namespace std::string_literals;

TEST(PsdStream, ReadsBigEndianNumbersFromAFile) {
  const ScratchFolder folder;
  PsdStream stream =
      PsdStream::open(folder.write("doc.psd", "\xFF\xFE\1\2\3\4\xC0\4\0\0\0\0\0\0"s));
  EXPECT_EQ(stream.fileName(), "doc.psd");
  EXPECT_EQ(stream.readI16(), -2);
  EXPECT_EQ(stream.readU32(), 0x01020304u);
  EXPECT_EQ(stream.readF64(), -2.5);
  EXPECT_EQ(errorOf([&] { stream.readU8(); }), ErrorCode::kBadFile);
  EXPECT_EQ(errorOf([&] { PsdStream::open(folder.path("missing")); }), ErrorCode::kBadFile);
  EXPECT_EQ(errorOf([&] { PsdStream::open(folder.path()).readU8(); }), ErrorCode::kBadFile);
}

TEST(PsdStream, CountedStringsConsumeTheirPadding) {
  // The length byte counts towards the rounding: "abcde" takes 1 + 5 = 6 bytes, rounded up to 8.
  // With a multiple of 0 nothing is rounded, yet an empty string still takes 2.
  const struct {
    std::string text;
    uint32_t multiple;
    uint64_t consumed;
  } cases[] = {{"abcde", 4, 8}, {"abc", 4, 4}, {"", 4, 4}, {"", 2, 2}, {"", 0, 2}, {"ab", 0, 3}};
  for (const auto& each : cases) {
    PsdStream stream = PsdStream::fromBytes(char(each.text.size()) + each.text + "xxxx");
    EXPECT_EQ(stream.readCountedString(each.multiple), each.text);
    EXPECT_EQ(stream.tell(), each.consumed);
  }
}

TEST(PsdStream, UnicodeStringsBecomeLatin1) {
  // The count of 3 includes the closing zero, and 4 + 3 * 2 = 10 bytes are padded to 12.
  PsdStream stream = PsdStream::fromBytes("\0\0\0\3\0\xC4\x20\xAC\0\0\0\0!"s);
  EXPECT_EQ(stream.readUnicodeString(4), "\xC4?");
  EXPECT_EQ(stream.readU8(), '!');
}

TEST(PsdStream, ASectionConfinesReadsAndAnExcursionLeavesIt) {
  PsdStream stream = PsdStream::fromBytes("abcdefgh");
  {
    const PsdStream::Section section(stream, 3);
    // A refused read consumes nothing, as the 'a' read further down shows.
    EXPECT_EQ(errorOf([&] { stream.readU32(); }), ErrorCode::kBadFile);
    EXPECT_EQ(errorOf([&] { PsdStream::Section inner(stream, 4); }), ErrorCode::kBadFile);
    {
      const PsdStream::Excursion excursion(stream, 6);
      EXPECT_EQ(stream.readText(2), "gh");
    }
    EXPECT_EQ(stream.readU8(), 'a');
    EXPECT_EQ(stream.remaining(), 2u);
  }
  // Leaving the section moves on to its end, although 'b' and 'c' were never read.
  EXPECT_EQ(stream.readU8(), 'd');
  EXPECT_EQ(errorOf([&] { stream.readBytes(UINT64_MAX); }), ErrorCode::kBadFile);
}

}  // namespace
}  // namespace kestrow
