#include "platform/os/compound_file.h"

#include <gmock/gmock.h>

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
  for (const std::string& part :
       {"S\0m\0a\0l\0l\0"s, "L\0a\0r\0g\0e\0"s, std::string(60, 'S'), std::string(512, 'L')}) {
    EXPECT_THAT(bytes, HasSubstr(part));
  }
}

TEST(CompoundFile, SaysWhyItCannotBeMade) {
  const ScratchFolder folder;
  os::CompoundFile::Status status = 0;
  EXPECT_FALSE(os::CompoundFile::create(folder.path("missing/file"), status));
  EXPECT_NE(status, 0);
}

}  // namespace
