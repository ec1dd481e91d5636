/*
 * Writes compound files and then looks at their raw bytes, or cuts them short and asks checkStream
 * about them. Each stream is filled with the first letter of its name, which makes its bytes easy
 * to find. Streams are committed first, then the file that holds them.
 */
#include "platform/os/compound_file.h"

#include <gmock/gmock.h>

#include "platform/os/compound_file_check.h"
#include "platform/os/files.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;

TEST(CompoundFile, HoldsSmallAndLargeStreamsUnderTheirNames) {
  const ScratchFolder folder;
  os::CompoundFile::Status status = 0;
  const auto file = os::CompoundFile::create(folder.path("file"), status);
  ASSERT_TRUE(file);
  // Streams of less than 4096 bytes are stored in another way.
  for (const auto& [name, size] : {std::pair{"Small", 60}, {"Large", 5000}}) {
    const auto stream = file->createStream(name, status);
    ASSERT_TRUE(stream && stream->write(std::vector<uint8_t>(size, *name)) && stream->commit());
  }
  ASSERT_TRUE(file->commit());

  const std::string bytes = *os::readFile(folder.path("file"));
  EXPECT_THAT(bytes, testing::StartsWith("\xD0\xCF\x11\xE0"));
  // Names are stored as UTF-16, hence the zero after each letter, which the s suffix keeps in the
  // string. Only 512 bytes of the large stream are looked for, as its sectors need not lie side by
  // side.
  for (const std::string& part :
       {"S\0m\0a\0l\0l\0"s, "L\0a\0r\0g\0e\0"s, std::string(60, 'S'), std::string(512, 'L')}) {
    EXPECT_THAT(bytes, HasSubstr(part));
  }
}

TEST(CompoundFile, SaysWhyItCannotBeMade) {
  const ScratchFolder folder;
  os::CompoundFile::Status status = 0;
  // The folder "missing" does not exist, so no file can be made in it.
  EXPECT_FALSE(os::CompoundFile::create(folder.path("missing/file"), status));
  EXPECT_NE(status, 0);
}

// The answer says all that is wrong with the file: nothing is told on standard error meanwhile.
TEST(CompoundFile, TellsAWholeStreamFromOneThatIsCutShort) {
  using enum os::StreamCheck;
  const ScratchFolder folder;
  const std::string path = folder.path("file");
  {
    // Declared in an inner scope, so that the file is let go before its bytes are read and
    // overwritten below.
    os::CompoundFile::Status status = 0;
    const auto file = os::CompoundFile::create(path, status);
    ASSERT_TRUE(file);
    // One size above 4096 and one below, so that both ways of storing a stream are in the file.
    for (const auto& [name, size] : {std::pair{"Large", 9000}, {"Contents", 3000}}) {
      const auto stream = file->createStream(name, status);
      ASSERT_TRUE(stream && stream->write(std::vector<uint8_t>(size, *name)) && stream->commit());
    }
    ASSERT_TRUE(file->commit());
  }
  const std::string whole = *os::readFile(path);
  const struct {
    const char* what;
    size_t length;
    const char* stream;
    os::StreamCheck check;
  } cases[] = {{"whole", whole.size(), "Contents", kWhole},
               {"whole, without such a stream", whole.size(), "Missing", kNotWhole},
               {"the last sector cut", whole.size() - 512, "Contents", kNotWhole},
               {"cut within the large stream", 4096, "Contents", kNotWhole},
               {"the header alone", 512, "Contents", kNotWhole},
               {"empty", 0, "Contents", kNotWhole}};
  for (const auto& test : cases) {
    // Each row cuts the copy in memory, not what the row before left on disk.
    ASSERT_TRUE(os::writeFile(path, whole.substr(0, test.length)));
    testing::internal::CaptureStderr();
    EXPECT_EQ(os::checkStream(path, test.stream), test.check) << test.what;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << test.what;
  }
  // A file that does not exist gets the same answer as a damaged one.
  EXPECT_EQ(os::checkStream(folder.path("missing"), "Contents"), kNotWhole);
}

}  // namespace
