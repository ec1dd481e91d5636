// Reading back what may be no plain file.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/os/compound_file_check.h"
#include "tests/support/scratch_folder.h"

namespace {

// Its bytes may never end, or may not come again: a pipe with no writer would have it wait.
TEST(StreamCheck, ReadsNothingButAPlainFile) {
  const ScratchFolder folder;
  ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0600), 0);
  for (const std::string& path : {folder.path("pipe"), std::string("/dev/null"), folder.path()}) {
    EXPECT_EQ(os::checkStream(path, "Contents"), os::StreamCheck::kNotPlain) << path;
  }
}

}  // namespace
