/*
 * Writes a temporary file in pieces, finishes it, reads it back at chosen offsets and checks that
 * nobody else can open it and that its folder is empty once it is gone. A second test gives a
 * folder that does not exist and expects each call to report failure.
 */
#include "platform/os/temporary_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// What another program finds in the folder and can open.
int openedByAnother(const ScratchFolder& folder) {
  int opened = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
    // A name that is not listed and one that is listed but refuses to open both count as zero, so
    // either way of hiding the file passes.
    if (std::FILE* const file = std::fopen(entry.path().string().c_str(), "rb")) {
      std::fclose(file);
      ++opened;
    }
  }
  return opened;
}

TEST(TemporaryFile, IsReadFromAnyPlaceByAnyOneAndLeavesNothing) {
  const ScratchFolder folder;
  std::string written = "first";
  {
    os::TemporaryFile file(folder.path(), "fetched-");
    ASSERT_TRUE(file.isOpen());
    // A byte at a time, as a server may send it, then more than is held back at once.
    for (const char byte : written) ASSERT_TRUE(file.write({&byte, 1}));
    std::string large(100000, '\0');
    // The pattern repeats only after 251 bytes, so a block read from a slightly wrong offset does
    // not compare equal.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 251);
    ASSERT_TRUE(file.write(large));
    ASSERT_TRUE(file.write("last"));
    written += large + "last";
    ASSERT_TRUE(file.finish());
    EXPECT_EQ(file.size(), written.size());
    EXPECT_EQ(openedByAnother(folder), 0);

    struct Read {
      uint64_t offset;
      size_t size;
    };
    // With 5 + 100000 + 4 = 100009 bytes written, the read of 10 at 100007 gives just "st", and
    // those at or past the end succeed with a count of 0.
    for (const Read read :
         {Read{0, 5}, Read{3, 70000}, Read{0, written.size()}, Read{written.size() - 2, 10},
          Read{written.size(), 4}, Read{written.size() + 10, 4}}) {
      SCOPED_TRACE(read.offset);
      std::string bytes(read.size, '?');
      const std::optional<size_t> count = file.readAt(read.offset, bytes.data(), bytes.size());
      ASSERT_TRUE(count);
      bytes.resize(*count);
      // The offset is tested first because substr throws when it starts beyond the end.
      EXPECT_EQ(bytes, read.offset < written.size() ? written.substr(read.offset, read.size) : "");
    }
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 0);
}

TEST(TemporaryFile, InAFolderThatTakesNoFileTakesNothing) {
  const ScratchFolder folder;
  os::TemporaryFile file(folder.path("missing"), "fetched-");
  EXPECT_FALSE(file.isOpen());
  EXPECT_FALSE(file.write("x"));
  EXPECT_FALSE(file.finish());
}

}  // namespace
