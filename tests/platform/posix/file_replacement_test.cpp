// Replacing a file whose owner, mode, name or links a new file of the writer's would lose.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "platform/os/files.h"
#include "tests/platform/counted_draft_names.h"
#include "tests/support/full_disk.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

struct stat statusOf(const std::string& path) {
  struct stat status {};
  lstat(path.c_str(), &status);
  return status;
}

bool isRoot() { return geteuid() == 0; }

// Whether the action succeeded, taken as nobody in a child process.
bool asNobody(const std::function<bool()>& action) {
  const pid_t child = fork();
  if (child == 0) _exit(setgid(kNoGroup) == 0 && setuid(kNobody) == 0 && action() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileReplacement, KeepsTheOwnerGroupAndModeOfAnotherUsersFile) {
  if (!isRoot()) GTEST_SKIP() << "only root may give a file to another user";
  for (const mode_t mode : {04755, 02750, 06711, 0640}) {
    SCOPED_TRACE(mode);
    const ScratchFolder folder;
    const std::string path = folder.write("file", "earlier");
    ASSERT_EQ(chown(path.c_str(), kNobody, kNoGroup), 0);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    {
      // Still whole or not at all.
      os::FileReplacement abandoned(path);
      EXPECT_NE(abandoned.path(), path);
    }
    ASSERT_TRUE(os::writeFile(path, "later"));
    const struct stat replaced = statusOf(path);
    EXPECT_EQ(os::readFile(path), "later");
    EXPECT_EQ(replaced.st_uid, kNobody);
    EXPECT_EQ(replaced.st_gid, kNoGroup);
    EXPECT_EQ(replaced.st_mode & ALLPERMS, mode);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
  }
}

// A writer who may write the file but not give it away writes into it.
TEST(FileReplacement, WritesInPlaceWhereTheNewFileCouldNotBeTheOwners) {
  if (!isRoot()) GTEST_SKIP() << "only root may write as another user";
  const ScratchFolder folder;
  ASSERT_EQ(chmod(folder.path().c_str(), 01777), 0);
  const std::string path = folder.write("file", "a longer, earlier text");
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  EXPECT_TRUE(asNobody([&] { return os::writeFile(path, "later"); }));
  EXPECT_EQ(os::readFile(path), "later");
  EXPECT_EQ(statusOf(path).st_uid, 0u);
  EXPECT_EQ(statusOf(path).st_mode & ALLPERMS, 0666u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

// Rights to the file but not to its folder are rights enough.
TEST(FileReplacement, WritesInPlaceWhereTheFolderMayNotBeWritten) {
  if (!isRoot()) GTEST_SKIP() << "only root may write as another user";
  const ScratchFolder folder;
  const std::string path = folder.write("file", "a longer, earlier text");
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
  EXPECT_TRUE(asNobody([&] { return os::writeFile(path, "later"); }));
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  EXPECT_EQ(os::readFile(path), "later");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

// Any other reason leaves nothing to write into, rather than the file itself.
TEST(FileReplacement, WritesNothingWhereNoDraftCanBeMadeForWantOfRoom) {
  const ScratchFolder folder;
  const FullDisk disk(folder, FullDisk::Lacking::kFreeFile, {{"file", "earlier"}});
  if (!disk.missing().empty()) GTEST_SKIP() << disk.missing();
  os::FileReplacement replacement(disk.path("file"));
  EXPECT_EQ(replacement.path(), "");
  EXPECT_EQ(replacement.failure(), ENOSPC);
  errno = 0;
  EXPECT_EQ(replacement.open(), nullptr);
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_FALSE(replacement.commit());
  EXPECT_FALSE(os::writeFile(disk.path("file"), "later"));
  EXPECT_EQ(os::readFile(disk.path("file")), "earlier");
}

// A program started while the file is written has no hold on it.
TEST(FileReplacement, TheDraftIsNotInheritedByProgramsStartedMeanwhile) {
  const ScratchFolder folder;
  os::FileReplacement replacement(folder.write("file", "earlier"));
  const os::File draft = replacement.open();
  ASSERT_TRUE(draft);
  EXPECT_NE(fcntl(fileno(draft.get()), F_GETFD) & FD_CLOEXEC, 0);
}

TEST(FileReplacement, ReplacesANameAsLongAsTheSystemAllows) {
  const ScratchFolder folder;
  for (const size_t length : {250, NAME_MAX}) {
    const std::string path = folder.write(std::string(length, 'n'), "earlier");
    ASSERT_TRUE(os::writeFile(path, "later")) << length;
    EXPECT_EQ(os::readFile(path), "later");
    fs::remove(path);
  }
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

// The system follows a link from its own folder, however long the path that the two spell would
// be: such a file is written in place, by the path that names it.
TEST(FileReplacement, WritesInPlaceWhereTheLinksSpellAPathTooLongToName) {
  const ScratchFolder folder;
  const std::string file = folder.write("ab", "earlier");
  std::string named;
  while (folder.path().size() + named.size() < PATH_MAX) named += "./";
  named += "ab";
  fs::create_symlink(named, folder.path("link"));
  ASSERT_TRUE(os::writeFile(folder.path("link"), "later"));
  EXPECT_EQ(os::readFile(file), "later");
  EXPECT_EQ(fs::read_symlink(folder.path("link")), named);
}

// The link stays, and the file that it names is replaced, or made.
TEST(FileReplacement, WritesTheFileThatALinkNames) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, and what it names
    std::string named;
    bool namedIsThere;
  };
  const ScratchFolder folder;
  fs::create_directory(folder.path("inner"));
  const Case cases[] = {
      {"relative", {{"link", "made"}}, "made", false},
      {"absolute", {{"link", folder.path("inner/made")}}, "inner/made", false},
      {"a chain, each read from its own folder",
       {{"link", "inner/second"}, {"inner/second", "made"}},
       "inner/made",
       false},
      {"a chain to a file",
       {{"link", "inner/second"}, {"inner/second", "made"}},
       "inner/made",
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    for (const auto& [name, named] : test.links) fs::create_symlink(named, folder.path(name));
    if (test.namedIsThere) folder.write(test.named, "earlier");
    ASSERT_TRUE(os::writeFile(folder.path("link"), "later"));
    EXPECT_EQ(os::readFile(folder.path(test.named)), "later");
    for (const auto& [name, named] : test.links) {
      EXPECT_EQ(fs::read_symlink(folder.path(name)), named);
      fs::remove(folder.path(name));
    }
    fs::remove(folder.path(test.named));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

// Only a file made for it is a draft: what stands at its name is not opened, followed or removed.
TEST(FileReplacement, PassesOverWhatStandsAtADraftsName) {
  const ScratchFolder folder;
  const std::string path = folder.write("file", "earlier");
  const std::string elsewhere = folder.write("elsewhere", "another file");
  fs::create_symlink("elsewhere", folder.path("~00000001.tmp"));
  fs::create_symlink("missing", folder.path("~00000002.tmp"));
  const CountedDraftNames names;
  ASSERT_TRUE(os::writeFile(path, "later"));
  EXPECT_EQ(os::readFile(path), "later");
  EXPECT_EQ(os::readFile(elsewhere), "another file");
  EXPECT_EQ(fs::read_symlink(folder.path("~00000001.tmp")), "elsewhere");
  EXPECT_EQ(fs::read_symlink(folder.path("~00000002.tmp")), "missing");
  EXPECT_FALSE(fs::exists(folder.path("missing")));
  EXPECT_EQ(CountedDraftNames::drawn, 3u);
}

// Whoever may write to the folder may put a link in the draft's place once it is made: the new
// contents still go into the file that was made, and the link is neither followed nor moved.
TEST(FileReplacement, WritesTheDraftThatWasMadeWhateverTakesItsName) {
  const ScratchFolder folder;
  const std::string path = folder.write("file", "earlier");
  const std::string elsewhere = folder.write("elsewhere", "another file");
  const CountedDraftNames names;
  {
    os::FileReplacement replacement(path);
    ASSERT_EQ(replacement.path(), folder.path("~00000001.tmp"));
    fs::remove(replacement.path());
    fs::create_symlink("elsewhere", replacement.path());
    ASSERT_GE(std::fputs("later", replacement.open().get()), 0);
    EXPECT_FALSE(replacement.commit());
  }
  EXPECT_EQ(os::readFile(path), "earlier");
  EXPECT_EQ(os::readFile(elsewhere), "another file");
  EXPECT_EQ(fs::read_symlink(folder.path("~00000001.tmp")), "elsewhere");
}

}  // namespace
