// Replacing a file that the system keeps from being replaced, or whose attributes it keeps.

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

// A replaced file is hidden and a system file as it was, as one written in place would be, whatever
// the replacing call carries. A new file is neither.
TEST(FileReplacement, KeepsTheAttributesThatTheTargetHad) {
  const ScratchFolder folder;
  constexpr DWORD kGiven = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  const std::string path = folder.write("file", "earlier");
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), kGiven));
  const std::string fresh = folder.path("new");
  for (const std::string& written : {path, fresh}) {
    SCOPED_TRACE(written);
    EXPECT_TRUE(os::writeFile(written, "later"));
    EXPECT_EQ(os::readFile(written), "later");
  }
  EXPECT_EQ(GetFileAttributesA(path.c_str()) & kGiven, kGiven);
  EXPECT_EQ(GetFileAttributesA(fresh.c_str()) & kGiven, 0U);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

}  // namespace
