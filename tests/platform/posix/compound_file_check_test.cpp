// Reading back what may be no plain file, with a library that tells what it finds.
#include <glib.h>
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

// Quiet as the check is, the library's messages outside it are told as ever.
TEST(StreamCheck, LeavesTheLibrarysMessagesToldElsewhere) {
  const ScratchFolder folder;
  const std::string path = folder.write("file", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
  testing::internal::CaptureStderr();
  EXPECT_EQ(os::checkStream(path, "Contents"), os::StreamCheck::kNotWhole);
  g_log("libgsf:msole", G_LOG_LEVEL_CRITICAL, "told after the check");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("told after the check"));
}

}  // namespace
