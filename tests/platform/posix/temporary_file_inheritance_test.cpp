// A temporary file, which the programs that are started while it is open do not inherit.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/os/files.h"
#include "platform/os/temporary_file.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(TemporaryFile, IsNotInheritedByAProgramStartedMeanwhile) {
  const ScratchFolder folder;
  const ScratchFolder answers;
  const os::TemporaryFile file(folder.path(), "fetched-");
  ASSERT_TRUE(file.isOpen());
  const std::string command = "find /proc/self/fd -lname '" + folder.path() + "/*' | wc -l >'" +
                              answers.path("inherited") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(os::readFile(answers.path("inherited")), "0\n");
}

}  // namespace
