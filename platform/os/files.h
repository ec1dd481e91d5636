// Files by name. Paths are bytes in the system's own encoding, as the C library takes them.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace os {

char directorySeparator();

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens as fopen does with that mode, "r", "w" or "a", then "+", "b" or "t", but so that the
// programs that are started while it is open do not inherit it.
File openFile(const std::string& path, const char* mode);

// Whether anything has that name, be it readable or not.
bool pathExists(const std::string& path);

// Every byte of the file, or nothing if it cannot be opened or read to its end.
std::optional<std::string> readFile(const std::string& path);

// Writes a whole file. On failure an earlier file of that name is left as it was.
bool writeFile(const std::string& path, std::string_view bytes);

struct FileStatus {
  bool isFolder;
  int64_t modified;  // seconds since 1970
};
std::optional<FileStatus> fileStatus(const std::string& path);

// The file that a path names, once the links on its way are followed; where the last link names
// a file not made yet, that file; the path itself if it names nothing.
std::string linkedFile(const std::string& path);

// The file that a FileReplacement of the path writes: the linked file, or the path as given where
// the links spell that file longer than the system takes a path, though it follows them itself.
std::string replacedFile(const std::string& path);

// How long another program, such as a virus scanner or an indexer, may hold a file that is being
// replaced.
inline constexpr std::chrono::seconds kPatienceWithHeldFile{1};

// New contents for a file, written under a short name of its own beside it, so that the file is
// either replaced whole or not touched. A draft that is not committed is removed, but for one that
// holds the only copy of anything (see keepsDraft). A link keeps pointing where it did: it is the
// file it names that is replaced, or made. The new file is the old one's owner, group and mode,
// setuid included, and has its extended attributes, its access list among them, and none that its
// folder gives a new file; of the attributes, those that the system lists to the writer, which for
// one without privileges leaves out the trusted ones. Its capabilities are not kept: the system
// drops them whenever a file's contents are written, so that privileges granted to one program's
// bytes never pass to others. On Windows it has the old one's attributes, and its access list where
// the writer may carry it over; where not, as on many shared folders, the one that the folder gives
// a new file.
//
// Where the system refuses the draft for want of rights to the folder, or the draft cannot take
// the file's owner, or an extended attribute that the system does not let the writer read or give,
// or the file has a second name that a new file would part from it, or it is no plain file, or the
// links on the way spell it too long for the system to name, the contents are written into the
// file itself, as they come: a write that fails then leaves it partly written. Where the draft
// cannot be made so for any other reason, such as a disk without room for another file, nothing is
// written and the file is left as it was; so too where the file may not be written at all, as the
// writer's own rights, privileges included, judge, or may only be appended to, which is known from
// the start.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& target);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Where the new contents are written: empty where they cannot be.
  const std::string& path() const { return draft_; }

  // Whether they go into the target itself.
  bool writesInPlace() const { return !draft_.empty() && draft_ == target_; }

  // Whether a replacement of the path writes them into the file itself whoever writes it, for what
  // the path names: a file with a second name, no plain file, or one that the links on the way
  // lead to and cannot name.
  static bool alwaysWritesInPlace(const std::string& target);

  // The system's own code for why the contents cannot be written anywhere; 0 where they can.
  int failure() const { return failure_; }

  // The draft, opened for writing from its start, as "wb" opens a file; null if it cannot be, with
  // the system's code for why where it has one. Where the system has links it is the very file that
  // was made for the draft, whatever has taken its name since, and the programs that are started
  // while it is open do not inherit it.
  File open();

  // Puts the new contents in the target's place. Where another program that has the target open
  // keeps it from being replaced, as on Windows, this tries again until `patience` has passed. The
  // file must have been closed.
  bool commit(std::chrono::milliseconds patience = {});

  // Whether a commit that failed left the draft, under path(), as all that holds the contents: on
  // Windows the target may be gone when the draft cannot take its name, even after
  // kPatienceWithHeldFile, whatever the patience that the commit was given.
  bool keepsDraft() const { return draftIsAllThatIsLeft_; }

  // Where the drafts' names come from. A name that anything already has is never used: another
  // is drawn, a few times.
  static uint32_t (*nameSource)();

 private:
  static constexpr int kNamesToTry = 16;
  static constexpr size_t kDraftNameLength = sizeof "~01234567.tmp" - 1;

  // Beside the target, drawn afresh each time. Near the system's limit on a path's length, a target
  // with a short name leaves room only for a shorter one than usual.
  std::string draftName(size_t length = kDraftNameLength) const;
  // The length to try after one that makes a path too long; 0 after a single character.
  static size_t shorterDraftName(size_t length);
  // Whether the draft's name is still the draft's. Where the system has links.
  bool namesTheDraft() const;
  // Leaves nothing to write into, for the system's reason.
  void fail(int failure);
  // Where the system has a call that replaces a file and keeps what it was.
  bool replaceTarget(std::chrono::milliseconds patience);

  std::string target_;
  std::string draft_;  // the target itself where it is written in place
  int failure_ = 0;
  int draftFile_ = -1;  // the draft that was made, held open where the system has links
  bool committed_ = false;
  // Where the target is gone once replacing it has failed, the draft holds the only copy of
  // anything, and stays.
  bool draftIsAllThatIsLeft_ = false;
};

}  // namespace os
