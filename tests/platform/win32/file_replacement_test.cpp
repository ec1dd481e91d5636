// Replacing a file that the system keeps from being replaced.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "platform/os/files.h"
#include "tests/support/scratch_folder.h"

namespace {

// The replacing call would refuse it once the contents were written: the writer is told at once.
TEST(FileReplacement, RefusesAtOnceAReadOnlyFile) {
  const ScratchFolder folder;
  const std::string path = folder.write("file", "earlier");
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  {
    os::FileReplacement replacement(path);
    EXPECT_EQ(replacement.failure(), static_cast<int>(ERROR_ACCESS_DENIED));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(replacement.open(), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  }
  EXPECT_FALSE(os::writeFile(path, "later"));
  EXPECT_EQ(os::readFile(path), "earlier");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  // So that the folder can be removed.
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
