// Replacing a file whose owner, mode, name or links a new file of the writer's would lose.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/os/files.h"
#include "tests/platform/counted_draft_names.h"
#include "tests/support/file_flag.h"
#include "tests/support/full_disk.h"
#include "tests/support/nobody.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct stat statusOf(const std::string& path) {
  struct stat status {};
  lstat(path.c_str(), &status);
  return status;
}

bool isRoot() { return geteuid() == 0; }

// Whether the action succeeded, taken as nobody in a child process.
bool holdsAsNobody(const std::function<bool()>& action) {
  return asNobody([&] { return std::string(action() ? "held" : "failed"); }) == "held";
}

using Attributes = std::map<std::string, std::string>;

Attributes attributesOf(const std::string& path) {
  Attributes found;
  std::string names(static_cast<size_t>(std::max<ssize_t>(listxattr(path.c_str(), nullptr, 0), 0)),
                    '\0');
  names.resize(static_cast<size_t>(
      std::max<ssize_t>(listxattr(path.c_str(), names.data(), names.size()), 0)));
  for (size_t at = 0; at < names.size();) {
    const std::string name = names.c_str() + at;
    at += name.size() + 1;
    std::string value(static_cast<size_t>(getxattr(path.c_str(), name.c_str(), nullptr, 0)), '\0');
    getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    found.emplace(name, value);
  }
  return found;
}

bool give(const std::string& path, const Attributes& attributes) {
  return std::ranges::all_of(attributes, [&](const auto& attribute) {
    const auto& [name, value] = attribute;
    return setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
  });
}

// An access list as the system keeps it as an attribute: a version, then for each entry its kind,
// its rights and whose they are, in little-endian order, the kinds in this order.
enum AclKind : uint16_t {
  kOwner = 0x01,
  kUser = 0x02,
  kOwningGroup = 0x04,
  kMask = 0x10,
  kOthers = 0x20
};
struct AclEntry {
  AclKind kind;
  uint16_t rights;           // rwx as in a mode
  uint32_t id = UINT32_MAX;  // of a user; none for the others
};
constexpr uint32_t kAclVersion = 2;
constexpr uid_t kDaemon = 1;
const char* const kAccessList = "system.posix_acl_access";
const char* const kDefaultAccessList = "system.posix_acl_default";
const char* const kCapabilities = "security.capability";

// Capabilities as the system keeps them as an attribute: a version and whether they are in force
// at once, then for each of two words what is permitted and what is inherited. These are in force,
// and permit raw sockets.
const std::string kNetRaw("\x01\x00\x00\x02\x00\x20\x00\x00\0\0\0\0\0\0\0\0\0\0\0\0", 20);

std::string accessList(std::initializer_list<AclEntry> entries) {
  std::string bytes;
  const auto append = [&](auto number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
  };
  append(kAclVersion);
  for (const AclEntry& entry : entries) {
    append(static_cast<uint16_t>(entry.kind));
    append(entry.rights);
    append(entry.id);
  }
  return bytes;
}

// The group may read, daemon may read and write.
const std::string kDaemonsToo =
    accessList({{kOwner, 06}, {kUser, 06, kDaemon}, {kOwningGroup, 04}, {kMask, 06}, {kOthers, 0}});

// Why the folder's file system cannot show what a test needs, if it cannot.
std::string lacksAttributes(const ScratchFolder& folder) {
  const std::string probe = folder.write("probe", "");
  const bool keeps = give(probe, {{"user.probe", "1"}, {kAccessList, kDaemonsToo}});
  fs::remove(probe);
  return keeps ? "" : "the test folder's file system keeps no users' attributes or access lists";
}

struct Replaced {
  struct stat status;
  Attributes attributes;
  std::optional<std::string> bytes;
};
Replaced replacedAt(const std::string& path) {
  return {statusOf(path), attributesOf(path), os::readFile(path)};
}

// A write drops a file's capabilities, so that what was granted to one program's bytes passes to
// no others; so does a replacement, whoever writes. Every other attribute stays.
TEST(FileReplacement, KeepsTheAccessListAndEveryAttributeButTheCapabilities) {
  if (!isRoot()) GTEST_SKIP() << "only root may give a file to another user";
  struct Case {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;  // given after the attributes, with which it must agree
    Attributes attributes;
    bool byTheOwner;  // and not by root
  };
  const Case cases[] = {
      {"another user's entry and a user's attribute",
       0,
       kNoGroup,
       0660,
       {{kAccessList, kDaemonsToo}, {"user.note", "kept"}, {"trusted.note", "kept"}},
       false},
      {"the same, written by their owner",
       kNobody,
       kNoGroup,
       0660,
       {{kAccessList, kDaemonsToo}, {"user.note", "kept"}},
       true},
      {"setgid under an access list",
       0,
       kNoGroup,
       02760,
       {{kAccessList,
         accessList(
             {{kOwner, 07}, {kUser, 06, kDaemon}, {kOwningGroup, 04}, {kMask, 06}, {kOthers, 0}})}},
       false},
      {"a program with a capability", 0, 0, 0755, {{kCapabilities, kNetRaw}}, false},
      // Its owner may not give the draft a capability: it is still replaced, and keeps setuid.
      {"the owner's setuid program with a capability and a user's attribute",
       kNobody,
       kNoGroup,
       04755,
       {{kCapabilities, kNetRaw}, {"user.note", "kept"}},
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const ScratchFolder folder;
    if (const std::string lacking = lacksAttributes(folder); !lacking.empty())
      GTEST_SKIP() << lacking;
    ASSERT_EQ(chown(folder.path().c_str(), test.owner, test.group), 0);
    const std::string path = folder.write("file", "earlier");
    ASSERT_EQ(chown(path.c_str(), test.owner, test.group), 0);
    ASSERT_TRUE(give(path, test.attributes));
    ASSERT_EQ(chmod(path.c_str(), test.mode), 0);
    const Replaced earlier = replacedAt(path);
    ASSERT_EQ(earlier.attributes, test.attributes);

    const auto write = [&] { return os::writeFile(path, "later"); };
    ASSERT_TRUE(test.byTheOwner ? holdsAsNobody(write) : write());
    const Replaced later = replacedAt(path);
    EXPECT_EQ(later.bytes, "later");
    EXPECT_NE(later.status.st_ino, earlier.status.st_ino) << "written in place";
    Attributes kept = earlier.attributes;
    kept.erase(kCapabilities);
    EXPECT_EQ(later.attributes, kept);
    EXPECT_EQ(later.status.st_mode, earlier.status.st_mode);
    EXPECT_EQ(std::pair(later.status.st_uid, later.status.st_gid),
              std::pair(test.owner, test.group));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
  }
}

// A folder's default access list is for new files: the one replaced has what it had, and one
// made new has the list that it would have if it were written in place.
TEST(FileReplacement, TakesFromTheFolderOnlyWhatANewFileWouldHave) {
  const ScratchFolder folder;
  if (const std::string lacking = lacksAttributes(folder); !lacking.empty())
    GTEST_SKIP() << lacking;
  ASSERT_TRUE(give(folder.path(), {{kDefaultAccessList, accessList({{kOwner, 07},
                                                                    {kUser, 04, kDaemon},
                                                                    {kOwningGroup, 05},
                                                                    {kMask, 05},
                                                                    {kOthers, 05}})}}));
  const std::string path = folder.write("file", "earlier");
  ASSERT_EQ(removexattr(path.c_str(), kAccessList), 0);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(os::writeFile(path, "later"));
  EXPECT_EQ(attributesOf(path), Attributes{});
  EXPECT_EQ(statusOf(path).st_mode & ALLPERMS, 0640u);

  // As the C library makes a file.
  const std::string made = folder.path("made by the library");
  ASSERT_EQ(close(creat(made.c_str(), 0666)), 0);
  ASSERT_TRUE(os::writeFile(folder.path("new"), "made"));
  EXPECT_EQ(attributesOf(folder.path("new")), attributesOf(made));
  EXPECT_EQ(statusOf(folder.path("new")).st_mode, statusOf(made).st_mode);
  EXPECT_TRUE(attributesOf(made).contains(kAccessList));
}

// What the writer may not read or set it does not lose: it writes into the file. What worked
// before still does, as a file that its owner may write but not read.
TEST(FileReplacement, WritesInPlaceWhereAnAttributeCannotBeCarried) {
  if (!isRoot()) GTEST_SKIP() << "only root may write as another user";
  struct Case {
    const char* name;
    Attributes attributes;
    bool inPlace;
  };
  const Case cases[] = {
      {"an attribute that its owner may not read", {{"user.note", "kept"}}, true},
      {"no attributes", {}, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const ScratchFolder folder;
    if (const std::string lacking = lacksAttributes(folder); !lacking.empty())
      GTEST_SKIP() << lacking;
    ASSERT_EQ(chown(folder.path().c_str(), kNobody, kNoGroup), 0);
    const std::string path = folder.write("file", "a longer, earlier text");
    ASSERT_EQ(chown(path.c_str(), kNobody, kNoGroup), 0);
    ASSERT_TRUE(give(path, test.attributes));
    ASSERT_EQ(chmod(path.c_str(), 0200), 0);
    const Replaced earlier = replacedAt(path);
    ASSERT_TRUE(holdsAsNobody([&] { return os::writeFile(path, "later"); }));
    const Replaced later = replacedAt(path);
    EXPECT_EQ(later.bytes, "later");
    EXPECT_EQ(later.status.st_ino == earlier.status.st_ino, test.inPlace);
    EXPECT_EQ(later.attributes, earlier.attributes);
    EXPECT_EQ(later.status.st_mode, earlier.status.st_mode);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
  }
}

// A disk that is full is no reason to write into the file, where it would be cut short.
TEST(FileReplacement, WritesNothingWhereTheDraftHasNoRoomForTheAttributes) {
  const ScratchFolder folder;
  const FullDisk disk(folder, FullDisk::Lacking::kRoomForAttributes, {{"file", "earlier"}});
  if (!disk.missing().empty()) GTEST_SKIP() << disk.missing();
  const std::string path = disk.path("file");
  const Attributes attributes{{"user.note", std::string(700, 'n')}};
  if (!give(path, attributes) && errno == ENOTSUP) {
    GTEST_SKIP() << "the memory file system keeps no users' attributes before Linux 6.6";
  }
  ASSERT_EQ(attributesOf(path), attributes);
  os::FileReplacement replacement(path);
  EXPECT_EQ(replacement.path(), "");
  EXPECT_EQ(replacement.failure(), ENOSPC);
  EXPECT_FALSE(os::writeFile(path, "later"));
  EXPECT_EQ(os::readFile(path), "earlier");
  EXPECT_EQ(attributesOf(path), attributes);
  EXPECT_EQ(std::distance(fs::directory_iterator(disk.path()), {}), 1);
}

// The commit would refuse it. The writer is told so, with the system's reason, before it writes.
TEST(FileReplacement, RefusesAtOnceAFileThatMayNotBeWritten) {
  if (!isRoot()) GTEST_SKIP() << "only root may write as another user";
  const ScratchFolder folder;
  ASSERT_EQ(chown(folder.path().c_str(), kNobody, kNoGroup), 0);
  const std::string path = folder.write("file", "earlier");
  ASSERT_EQ(chown(path.c_str(), kNobody, kNoGroup), 0);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  EXPECT_TRUE(holdsAsNobody([&] {
    os::FileReplacement replacement(path);
    errno = 0;
    return replacement.failure() == EACCES && replacement.path().empty() && !replacement.open() &&
           errno == EACCES;
  }));
  EXPECT_FALSE(holdsAsNobody([&] { return os::writeFile(path, "later"); }));
  EXPECT_EQ(os::readFile(path), "earlier");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

// As the system would judge the write: with the writer's effective rights, privileges included.
// Nobody who may override rights to files may write root's file in root's folder, but not give a
// new file to root: it writes into the file.
TEST(FileReplacement, JudgesWithTheWritersEffectiveRights) {
  if (!isRoot()) GTEST_SKIP() << "only root may write as another user";
  const ScratchFolder folder;
  const std::string path = folder.write("file", "a longer, earlier text");
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  const struct stat earlier = statusOf(path);
  EXPECT_EQ(asNobodyWith(CAP_DAC_OVERRIDE,
                         [&] {
                           const int failure = os::FileReplacement(path).failure();
                           return std::to_string(failure) +
                                  (os::writeFile(path, "later") ? ", written" : ", not written");
                         }),
            "0, written");
  EXPECT_EQ(os::readFile(path), "later");
  EXPECT_EQ(statusOf(path).st_ino, earlier.st_ino);
  EXPECT_EQ(statusOf(path).st_uid, 0u);
  EXPECT_EQ(statusOf(path).st_mode, earlier.st_mode);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

// The system refuses even root to cut or replace them: nothing is written, not even a draft.
TEST(FileReplacement, RefusesAtOnceAFileThatMayNotBeCutOrReplaced) {
  if (!isRoot()) GTEST_SKIP() << "only root may set a file's flags";
  for (const int flag : {FS_IMMUTABLE_FL, FS_APPEND_FL}) {
    SCOPED_TRACE(flag == FS_APPEND_FL ? "append-only" : "immutable");
    const ScratchFolder folder;
    const std::string path = folder.write("file", "earlier");
    const FileFlag flagged(path, flag);
    if (!flagged.missing().empty()) GTEST_SKIP() << flagged.missing();
    {
      os::FileReplacement replacement(path);
      EXPECT_EQ(replacement.failure(), EPERM);
      EXPECT_EQ(replacement.path(), "");
      errno = 0;
      EXPECT_EQ(replacement.open(), nullptr);
      EXPECT_EQ(errno, EPERM);
      EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1) << "a draft is made";
    }
    EXPECT_FALSE(os::writeFile(path, "later"));
    EXPECT_EQ(os::readFile(path), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
  }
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
  EXPECT_TRUE(holdsAsNobody([&] { return os::writeFile(path, "later"); }));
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
  EXPECT_TRUE(holdsAsNobody([&] { return os::writeFile(path, "later"); }));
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
