// Copies whose writes fail part of the way, as on a full disk.

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/files.h"
#include "tests/guiprims/support/toolkit_session.h"
#include "tests/support/file_flag.h"
#include "tests/support/full_disk.h"
#include "tests/support/nobody.h"

namespace {

constexpr rlim_t kLimit = 50000;  // bytes that a file may hold

// What WX-COPY-FILE answers in a child process whose files cannot grow beyond the limit.
int copyUnderLimit(ToolkitSession& session, const std::string& source, const std::string& target) {
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = kLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string status = session.eval("(wx-copy-file \"" + source + "\" \"" + target + "\")");
    _exit(status == "-3" ? 3 : status == "0" ? 0 : 100);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? -WEXITSTATUS(status) : -100;
}

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

TEST(CopyFile, ThatFailsLeavesTheEarlierTargetAsItWas) {
  struct Case {
    const char* name;
    std::string source;
    std::optional<std::string> earlier;
    int status;
  };
  const Case cases[] = {
      {"a longer source", std::string(3 * kLimit, 's'), "earlier", -3},
      {"a longer earlier target", std::string(2 * kLimit, 's'), std::string(3 * kLimit, 'e'), -3},
      {"no earlier target", std::string(2 * kLimit, 's'), std::nullopt, -3},
      {"a source within the limit", std::string(kLimit / 2, 's'), std::string(kLimit, 'e'), 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ToolkitSession session;
    const std::string source = session.scratch().write("source", test.source);
    const std::string target = session.scratch().path("target");
    if (test.earlier) session.scratch().write("target", *test.earlier);

    EXPECT_EQ(copyUnderLimit(session, source, target), test.status);
    const bool copied = test.status == 0;
    EXPECT_TRUE(os::readFile(target) == (copied ? std::optional(test.source) : test.earlier))
        << "the target holds other bytes";
    std::vector<std::string> left{"source"};
    if (copied || test.earlier) left.emplace_back("target");
    EXPECT_EQ(namesIn(session.scratch().path()), left);
  }
}

// A draft that cannot be made for want of room is no reason to write into the target.
TEST(CopyFile, OntoADiskWithoutRoomForTheDraftLeavesTheTargetAsItWas) {
  ToolkitSession session;
  const std::string earlier(300000, 'e');
  const FullDisk disk(session.scratch(), FullDisk::Lacking::kFreeFile, {{"target", earlier}});
  if (!disk.missing().empty()) GTEST_SKIP() << disk.missing();
  const std::string source = session.scratch().write("source", std::string(2 << 20, 's'));
  EXPECT_EQ(session.eval("(wx-copy-file \"" + source + "\" \"" + disk.path("target") + "\")"),
            "-3");
  EXPECT_TRUE(os::readFile(disk.path("target")) == earlier) << "the target holds other bytes";
}

// A draft's usual name is longer than the target's, whose path is as long as the system takes but
// one character.
TEST(CopyFile, OntoAPathNearTheSystemsLimit) {
  ToolkitSession session;
  const std::string source = session.scratch().write("source", "copied");
  const std::string target = session.scratch().nestedFolder(PATH_MAX - 5) + "/ab";
  ASSERT_GE(std::fputs("earlier", os::openFile(target, "wb").get()), 0);
  EXPECT_EQ(session.eval("(wx-copy-file \"" + source + "\" \"" + target + "\")"), "0");
  EXPECT_EQ(os::readFile(target), "copied");
}

// The target stays the file it was: its owner and mode, its second name, the link to it.
TEST(CopyFile, KeepsWhatTheTargetWas) {
  ToolkitSession session;
  const ScratchFolder& scratch = session.scratch();
  const std::string source = scratch.write("source", "copied");
  const auto copyTo = [&](const std::string& target) {
    return session.eval("(wx-copy-file \"" + source + "\" \"" + target + "\")");
  };

  const std::string longName = scratch.write(std::string(250, 'n'), "earlier");
  EXPECT_EQ(copyTo(longName), "0");
  EXPECT_EQ(os::readFile(longName), "copied");

  const std::string linked = scratch.write("linked", "earlier");
  std::filesystem::create_hard_link(linked, scratch.path("second"));
  EXPECT_EQ(copyTo(linked), "0");
  EXPECT_EQ(os::readFile(scratch.path("second")), "copied");

  std::filesystem::create_symlink("named", scratch.path("link"));
  EXPECT_EQ(copyTo(scratch.path("link")), "0");
  EXPECT_EQ(os::readFile(scratch.path("named")), "copied");
  EXPECT_TRUE(std::filesystem::is_symlink(scratch.path("link")));

  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const std::string others = scratch.write("others", "earlier");
  constexpr mode_t kSetUid = 04755;
  ASSERT_EQ(chown(others.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(chmod(others.c_str(), kSetUid), 0);
  EXPECT_EQ(copyTo(others), "0");
  struct stat status {};
  stat(others.c_str(), &status);
  EXPECT_EQ(os::readFile(others), "copied");
  EXPECT_EQ(std::pair(status.st_uid, status.st_gid), std::pair(kNobody, kNobody));
  EXPECT_EQ(status.st_mode & ALLPERMS, kSetUid);
}

// A target that the writer may not write, by the rights with which it writes, or that may not be
// cut or replaced, is refused before anything is copied. One that it may write is copied.
TEST(CopyFile, AnswersByTheRightsOfTheWriter) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may write as another user and set a file's flags";
  using Writer = std::function<std::string(const std::function<std::string()>&)>;
  struct Case {
    const char* name;
    uid_t owner;  // of the target and its folder
    mode_t mode;
    int flag;
    Writer writer;
    const char* status;
  };
  const Writer root = [](const std::function<std::string()>& copy) { return copy(); };
  const Case cases[] = {
      {"nobody's, which nobody may not write", kNobody, 0444, 0, asNobody, "-3"},
      {"root's, by nobody who may override rights to files", 0, 0644, 0,
       [](const std::function<std::string()>& copy) {
         return asNobodyWith(CAP_DAC_OVERRIDE, copy);
       },
       "0"},
      // Last, for a file system that keeps no such flags ends the test.
      {"immutable, by root", 0, 0644, FS_IMMUTABLE_FL, root, "-3"},
      {"append-only, by root", 0, 0644, FS_APPEND_FL, root, "-3"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ToolkitSession session;
    const std::string source = session.scratch().write("source", "copied");
    const std::string folder = session.scratch().path("folder");
    std::filesystem::create_directory(folder);
    ASSERT_EQ(chown(folder.c_str(), test.owner, test.owner), 0);
    const std::string target = session.scratch().write("folder/target", "earlier");
    ASSERT_EQ(chown(target.c_str(), test.owner, test.owner), 0);
    ASSERT_EQ(chmod(target.c_str(), test.mode), 0);
    std::optional<FileFlag> flagged;
    if (test.flag != 0 && !flagged.emplace(target, test.flag).missing().empty()) {
      GTEST_SKIP() << flagged->missing();
    }
    EXPECT_EQ(test.writer([&] {
      return session.eval("(wx-copy-file \"" + source + "\" \"" + target + "\")");
    }),
              test.status);
    flagged.reset();
    EXPECT_EQ(os::readFile(target), test.status == std::string("0") ? "copied" : "earlier");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"target"});
  }
}

}  // namespace
