// What the programs that we start may not inherit of ours.

#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <filesystem>

#include "platform/os/files.h"
#include "tests/support/scratch_folder.h"

namespace {

// Whether a program started with the handles that may be inherited would have the file's.
bool isInheritable(std::FILE* file) {
  DWORD flags = 0;
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  EXPECT_TRUE(GetHandleInformation(handle, &flags));
  return (flags & HANDLE_FLAG_INHERIT) != 0;
}

// SYSTEM starts its command with every handle that may be inherited, and a program holding one of a
// file keeps that file from being replaced for as long as it runs.
TEST(Inheritance, NoFileThatWeOpenIsHandedOn) {
  const ScratchFolder folder;
  const std::string path = folder.write("file", "earlier");
  for (const char* mode : {"rb", "r", "r+b", "wb", "w", "ab", "a+"}) {
    const os::File file = os::openFile(path, mode);
    ASSERT_TRUE(file) << mode;
    EXPECT_FALSE(isInheritable(file.get())) << mode;
  }
  os::FileReplacement replacement(path);
  EXPECT_FALSE(isInheritable(replacement.open().get())) << "the draft";

  // A file with a second name is written in place.
  std::filesystem::create_hard_link(path, folder.path("second"));
  os::FileReplacement inPlace(path);
  ASSERT_TRUE(inPlace.writesInPlace());
  EXPECT_FALSE(isInheritable(inPlace.open().get())) << "the file itself";
}

}  // namespace
