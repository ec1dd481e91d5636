// A temporary file, in a folder named with letters that the ANSI code page lacks.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/temporary_file.h"
#include "tests/support/scratch_folder.h"

namespace {

// A user's temporary folder may be named with letters that the system's ANSI code page lacks.
TEST(TemporaryFile, IsMadeInAFolderNamedOutsideTheCodePage) {
  const ScratchFolder scratch;
  const std::filesystem::path folder = std::filesystem::path(scratch.path()) / L"\u0416\u4e2d";
  std::filesystem::create_directory(folder);
  os::TemporaryFile file(folder, "fetched-");
  ASSERT_TRUE(file.isOpen());
  EXPECT_TRUE(file.write("bytes"));
  EXPECT_TRUE(file.finish());
}

}  // namespace
