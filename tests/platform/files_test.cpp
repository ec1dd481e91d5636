#include "platform/os/files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <thread>

#include "tests/platform/counted_draft_names.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

auto entriesIn(const ScratchFolder& folder) {
  return std::distance(std::filesystem::directory_iterator(folder.path()), {});
}

TEST(Files, WritingReplacesTheWholeFile) {
  const ScratchFolder folder;
  const std::string path = folder.write("file", "a longer, earlier text");
  ASSERT_TRUE(os::writeFile(path, "a\0b\r\n"s));
  EXPECT_EQ(os::readFile(path), "a\0b\r\n"s);
  EXPECT_EQ(entriesIn(folder), 1);

  // Also by a name in the current folder.
  const std::filesystem::path current = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  const bool written = os::writeFile("file", "later");
  std::filesystem::current_path(current);
  ASSERT_TRUE(written);
  EXPECT_EQ(os::readFile(path), "later");
  EXPECT_EQ(entriesIn(folder), 1);
}

TEST(Files, AnAbandonedReplacementLeavesNoTrace) {
  const ScratchFolder folder;
  const std::string path = folder.write("file", "earlier");
  {
    os::FileReplacement replacement(path);
    ASSERT_GE(std::fputs("half", replacement.open().get()), 0);
  }
  EXPECT_EQ(os::readFile(path), "earlier");
  EXPECT_EQ(entriesIn(folder), 1);
}

// Some systems keep a file that another program has open from being replaced.
TEST(Files, AReplacementWaitsForTheEarlierFileToBeLetGo) {
  const ScratchFolder folder;
  const std::string path = folder.write("file", "earlier");
  os::FileReplacement replacement(path);
  ASSERT_GE(std::fputs("later", replacement.open().get()), 0);
  os::File held = os::openFile(path, "rb");
  std::thread letGo([&] {
    std::this_thread::sleep_for(100ms);
    held.reset();
  });
  EXPECT_TRUE(replacement.commit(10s));
  letGo.join();
  EXPECT_EQ(os::readFile(path), "later");
  EXPECT_EQ(entriesIn(folder), 1);
}

// A second name would keep the earlier bytes if a new file took the first.
TEST(Files, AFileWithASecondNameIsWrittenInPlace) {
  const ScratchFolder folder;
  const std::string path = folder.write("file", "a longer, earlier text");
  std::filesystem::create_hard_link(path, folder.path("second"));
  ASSERT_TRUE(os::writeFile(path, "later"));
  EXPECT_EQ(os::readFile(path), "later");
  EXPECT_EQ(os::readFile(folder.path("second")), "later");
  EXPECT_EQ(entriesIn(folder), 2);
}

// What a reader that may not read the file back goes by: the replacement's own answer, asked
// before anything is written.
TEST(Files, TellsBeforehandWhatIsWrittenInPlaceWhoeverWritesIt) {
  const ScratchFolder folder;
  const std::string file = folder.write("file", "earlier");
  std::filesystem::create_hard_link(folder.write("first", "earlier"), folder.path("second"));
  const struct {
    std::string path;
    bool inPlace;
  } cases[] = {{file, false},
               {folder.path("new"), false},
               {folder.path("second"), true},
               {folder.path(), true}};
  for (const auto& [path, inPlace] : cases) {
    EXPECT_EQ(os::FileReplacement::alwaysWritesInPlace(path), inPlace) << path;
    EXPECT_EQ(os::FileReplacement(path).writesInPlace(), inPlace) << path;
  }
}

TEST(Files, AReplacementLeavesWhatHasADraftsNameAlone) {
  const ScratchFolder folder;
  const std::string path = folder.write("file", "earlier");
  const std::string standing = folder.write("~00000001.tmp", "another program's");
  const CountedDraftNames names;
  ASSERT_TRUE(os::writeFile(path, "later"));
  EXPECT_EQ(os::readFile(path), "later");
  EXPECT_EQ(os::readFile(standing), "another program's");
  EXPECT_EQ(entriesIn(folder), 2);
  EXPECT_EQ(CountedDraftNames::drawn, 2u);
}

// A draft that cannot be made for another reason than rights leaves the file alone.
TEST(Files, NothingIsWrittenWhereEveryDraftsNameIsTaken) {
  const ScratchFolder folder;
  const std::string path = folder.write("file", "earlier");
  constexpr int kNamesTried = 16;
  for (int taken = 1; taken <= kNamesTried; ++taken) {
    std::array<char, sizeof "~01234567.tmp"> name;
    std::snprintf(name.data(), name.size(), "~%08x.tmp", taken);
    folder.write(name.data(), "another program's");
  }
  const CountedDraftNames names;
  EXPECT_FALSE(os::writeFile(path, "later"));
  EXPECT_EQ(os::readFile(path), "earlier");
  EXPECT_EQ(entriesIn(folder), kNamesTried + 1);
  EXPECT_EQ(CountedDraftNames::drawn, static_cast<uint32_t>(kNamesTried));
}

// What is read first, and what the file holds after a line is written, opened as the C library
// opens it and by us, onto a file that is there and onto one that is not.
TEST(Files, OpenAsTheCLibraryDoesInEveryMode) {
  const ScratchFolder folder;
  const auto outcome = [&](const char* mode, bool exists, auto open) {
    const std::string path = folder.path("file");
    std::remove(path.c_str());
    if (exists) folder.write("file", "one\ntwo\n");
    os::File file = open(path, mode);
    if (!file) return "not opened, "s + (os::pathExists(path) ? "made" : "not made");
    const int first = std::fgetc(file.get());
    std::fseek(file.get(), 0, SEEK_CUR);  // between reading and writing
    std::fputs("new\n", file.get());
    file.reset();
    return std::to_string(first) + " " + os::readFile(path).value_or("unreadable");
  };
  const auto byTheLibrary = [](const std::string& path, const char* mode) {
    return os::File(std::fopen(path.c_str(), mode));
  };
  for (const char* mode : {"r", "rb", "rt", "r+", "r+b", "rb+", "w", "wb", "wt", "w+", "w+b", "a",
                           "ab", "at", "a+", "a+b", "ab+", "q"}) {
    for (const bool exists : {true, false}) {
      EXPECT_EQ(outcome(mode, exists, os::openFile), outcome(mode, exists, byTheLibrary))
          << mode << (exists ? " onto a file" : " onto none");
    }
  }
}

// A draft's usual name is longer than a short target's, and does not fit beside it where the
// target's path is within a few characters of the system's limit: the longest path that the ANSI
// calls take on Windows, and on other systems one byte less than PATH_MAX, whose count holds the
// terminating zero.
TEST(Files, AFileWhosePathIsNearTheSystemsLimitIsReplaced) {
  const ScratchFolder folder;
  const bool windows = os::directorySeparator() == '\\';
  constexpr size_t kWindowsLongest = 259;
  constexpr size_t kPosixLongest = 4095;
  const std::string name = windows ? "eleven char" : "ab";
  const size_t length = (windows ? kWindowsLongest : kPosixLongest - 1) - 1 - name.size();
  const std::string path = folder.nestedFolder(length) + '/' + name;
  ASSERT_GE(std::fputs("earlier", os::openFile(path, "wb").get()), 0);
  {
    const os::FileReplacement replacement(path);
    EXPECT_TRUE(replacement.failure() == 0 && !replacement.writesInPlace()) << "no draft";
  }
  ASSERT_TRUE(os::writeFile(path, "later"));
  EXPECT_EQ(os::readFile(path), "later");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.substr(0, length)), {}), 1);
}

TEST(Files, FoldersAndMissingFilesAreFailures) {
  const ScratchFolder folder;
  EXPECT_EQ(os::readFile(folder.path("missing")), std::nullopt);
  EXPECT_EQ(os::readFile(folder.path()), std::nullopt);
  EXPECT_FALSE(os::writeFile(folder.path("missing/file"), "text"));
  EXPECT_FALSE(os::writeFile(folder.path(), "text"));
}

}  // namespace
