#include "platform/os/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <map>

#include "platform/os/native_path.h"

namespace os {
namespace {

// As many as the system itself follows.
constexpr int kMostLinksFollowed = 40;

constexpr mode_t kDraftMode = S_IRUSR | S_IWUSR;
constexpr mode_t kNewFileMode = 0666;  // as the C library makes a file, before the umask

// A file's extended attributes, its access list among them, by name.
using Attributes = std::map<std::string, std::string>;

constexpr const char* kCapabilities = "security.capability";

// Where the system says so, the draft cannot be made what the replaced file was, and the file is
// written in place. ENOTSUP is EOPNOTSUPP here.
bool cannotBeCarried(int failure) {
  return failure == EPERM || failure == EACCES || failure == ENOTSUP;
}

// What a call that fills a buffer of the size given answers, whatever its size; nothing, with the
// system's code in errno, where it fails.
template <typename Read>
std::optional<std::string> readWhole(Read read) {
  for (;;) {
    const ssize_t size = read(nullptr, 0);
    if (size <= 0) return size < 0 ? std::nullopt : std::optional(std::string());
    std::string bytes(static_cast<size_t>(size), '\0');
    const ssize_t length = read(bytes.data(), bytes.size());
    // It may have grown meanwhile.
    if (length < 0 && errno == ERANGE) continue;
    if (length < 0) return std::nullopt;
    bytes.resize(static_cast<size_t>(length));
    return bytes;
  }
}

// Those of a file by its path, or by a descriptor. A system that has none has none here. Nothing,
// with the system's code in errno, where one may not be read, as a user's may not be from a file
// that its owner may not read.
template <typename List, typename Get>
std::optional<Attributes> attributes(List list, Get get) {
  const std::optional<std::string> names = readWhole(list);
  if (!names) return errno == ENOTSUP ? std::optional(Attributes{}) : std::nullopt;
  Attributes found;
  // Each name ends in a zero.
  for (size_t at = 0; at < names->size();) {
    const std::string name = names->c_str() + at;
    at += name.size() + 1;
    std::optional<std::string> value =
        readWhole([&](char* bytes, size_t size) { return get(name.c_str(), bytes, size); });
    // One taken away since the names were read is not there.
    if (value) found.emplace(name, std::move(*value));
    if (!value && errno != ENODATA) return std::nullopt;
  }
  return found;
}

std::optional<Attributes> attributesOf(const std::string& path) {
  return attributes([&](char* names, size_t size) { return listxattr(path.c_str(), names, size); },
                    [&](const char* name, char* value, size_t size) {
                      return getxattr(path.c_str(), name, value, size);
                    });
}

std::optional<Attributes> attributesOf(int file) {
  return attributes([&](char* names, size_t size) { return flistxattr(file, names, size); },
                    [&](const char* name, char* value, size_t size) {
                      return fgetxattr(file, name, value, size);
                    });
}

// Gives the draft the replaced file's extended attributes and none that it got from its folder,
// but for its capabilities, which a write drops, so that what was granted to one program's bytes
// passes to no others. Only what differs is set, so that a label that every file has asks for no
// right where the draft has the same. Then the mode, checked last, for setting an access list sets
// the mode's permission bits, and clears setgid where the writer is outside the file's group, as it
// may be in a folder that gives new files its group; such a writer cannot set setgid at all, and
// writes in place. 0, or the system's code for why not.
int takeAttributesAndMode(int draft, const std::string& replaced, mode_t mode) {
  std::optional<Attributes> wanted = attributesOf(replaced);
  if (!wanted) return errno;
  wanted->erase(kCapabilities);
  const std::optional<Attributes> had = attributesOf(draft);
  if (!had) return errno;
  for (const auto& [name, value] : *had) {
    if (!wanted->contains(name) && fremovexattr(draft, name.c_str()) != 0) return errno;
  }
  for (const auto& [name, value] : *wanted) {
    const auto same = had->find(name);
    if (same != had->end() && same->second == value) continue;
    if (fsetxattr(draft, name.c_str(), value.data(), value.size(), 0) != 0) return errno;
  }
  struct stat made;
  if (fchmod(draft, mode) != 0 || fstat(draft, &made) != 0) return errno;
  return (made.st_mode & ALLPERMS) == mode ? 0 : EPERM;
}

// What the replaced file was, where the draft can be made so: 0, or the system's code for why not.
// chown clears setuid, so the owner comes first. Whatever keeps the draft from taking the owner,
// it is written in place.
int takeWhatWasReplaced(int draft, const std::string& path, const struct stat& replaced) {
  if (fchown(draft, replaced.st_uid, replaced.st_gid) != 0) return EPERM;
  const int failure = takeAttributesAndMode(draft, path, replaced.st_mode & ALLPERMS);
  if (failure != 0) return failure;
  // Until then the writer must be able to open it.
  return fchmod(draft, kDraftMode) == 0 ? 0 : errno;
}

// Whether the file that a replacement writes is written in place for what it is, given what lstat
// found of it, or, where it found nothing, its code for why. A link still here is one too many to
// follow, or spells the file too long to name: it is written through.
bool writtenThrough(bool exists, const struct stat& found) {
  return exists ? !S_ISREG(found.st_mode) || found.st_nlink > 1 : errno != ENOENT;
}

// 0 where the writer may cut and replace the file, judged by the rights with which it writes,
// privileges included; else the system's code for why not. A file that may only be appended to
// passes the test of rights, and yet may be neither cut nor replaced.
int refusal(const std::string& path) {
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  struct statx status;
  const bool appendOnly = statx(AT_FDCWD, path.c_str(), 0, 0, &status) == 0 &&
                          (status.stx_attributes_mask & status.stx_attributes & STATX_ATTR_APPEND);
  return appendOnly ? EPERM : 0;
}

}  // namespace

char directorySeparator() { return '/'; }

std::optional<FileStatus> fileStatus(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStatus{S_ISDIR(status.st_mode), status.st_mtime};
}

bool pathExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// The C library's "e" makes the descriptor close-on-exec as it is opened, so that no program that
// another thread starts meanwhile has it either.
File openFile(const std::string& path, const char* mode) {
  return File(std::fopen(path.c_str(), (std::string(mode) + 'e').c_str()));
}

// A link that names a file not made yet has no real path, so the links are followed one by one.
std::string linkedFile(const std::string& path) {
  std::string file = path;
  for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
    struct stat status;
    if (lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return file;
    std::array<char, PATH_MAX> named;
    const ssize_t length = readlink(file.c_str(), named.data(), named.size());
    if (length < 0 || static_cast<size_t>(length) == named.size()) return file;
    const std::string_view link(named.data(), static_cast<size_t>(length));
    // A relative link is read from its own folder.
    file = link.starts_with('/') ? std::string(link) : file.substr(0, file.rfind('/') + 1) += link;
  }
  return file;
}

// Then neither the file nor a draft beside it can be named.
std::string replacedFile(const std::string& path) {
  std::string file = linkedFile(path);
  struct stat status;
  return lstat(file.c_str(), &status) != 0 && errno == ENAMETOOLONG ? path : file;
}

FileReplacement::FileReplacement(const std::string& target)
    : target_(replacedFile(target)), draft_(target_) {
  struct stat replaced;
  const bool exists = lstat(target_.c_str(), &replaced) == 0;
  if (writtenThrough(exists, replaced)) return;
  // A file that may not be written, or only appended to, is not replaced: the commit would refuse
  // it, and the writer is told so before it does its work.
  if (const int refused = exists ? refusal(target_) : 0; refused != 0) {
    fail(refused);
    return;
  }
  size_t nameLength = kDraftNameLength;
  for (int tried = 0; tried < kNamesToTry;) {
    const std::string name = draftName(nameLength);
    const int draft = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                             exists ? kDraftMode : kNewFileMode);
    if (draft < 0 && errno == EEXIST) {
      ++tried;
      continue;
    }
    // Only the draft's path is too long, since the target's is not: a shorter name fits beside it.
    if (draft < 0 && errno == ENAMETOOLONG) {
      nameLength = shorterDraftName(nameLength);
      if (nameLength == 0) return;
      continue;
    }
    if (draft < 0) {
      // A folder that may not be written to may hold a file that may be.
      if (errno != EACCES && errno != EPERM) fail(errno);
      return;
    }
    const int failure = exists ? takeWhatWasReplaced(draft, target_, replaced) : 0;
    if (failure == 0) {
      draft_ = name;
      draftFile_ = draft;
      return;
    }
    unlink(name.c_str());
    close(draft);
    if (!cannotBeCarried(failure)) fail(failure);
    return;
  }
  fail(EEXIST);
}

bool FileReplacement::alwaysWritesInPlace(const std::string& target) {
  const std::string file = replacedFile(target);
  struct stat found;
  const bool exists = lstat(file.c_str(), &found) == 0;
  return writtenThrough(exists, found);
}

FileReplacement::~FileReplacement() {
  if (draftFile_ < 0) return;
  if (!committed_ && namesTheDraft()) unlink(draft_.c_str());
  close(draftFile_);
}

File FileReplacement::open() {
  if (writesInPlace()) return openFile(target_, "wb");
  if (failure_ != 0) {
    errno = failure_;
    return nullptr;
  }
  const int writer = ftruncate(draftFile_, 0) == 0 ? fcntl(draftFile_, F_DUPFD_CLOEXEC, 0) : -1;
  File file(writer < 0 ? nullptr : fdopen(writer, "wb"));
  if (!file && writer >= 0) close(writer);
  return file;
}

// Renaming asks only for rights to the folder, so the replaced file's own protection is honoured
// and carried over here. An open file does not keep a rename from replacing it.
bool FileReplacement::commit(std::chrono::milliseconds) {
  if (writesInPlace()) return true;
  if (failure_ != 0 || !namesTheDraft()) return false;
  struct stat replaced;
  if (stat(target_.c_str(), &replaced) == 0) {
    if (!S_ISREG(replaced.st_mode) || refusal(target_) != 0) return false;
    // Until now the draft has had the mode that lets the writer open it, and the file may have
    // changed meanwhile.
    if (takeAttributesAndMode(draftFile_, target_, replaced.st_mode & ALLPERMS) != 0) return false;
  }
  committed_ = std::rename(draft_.c_str(), target_.c_str()) == 0;
  return committed_;
}

// Whoever may write to the folder may put something else in the draft's place.
bool FileReplacement::namesTheDraft() const {
  struct stat made;
  struct stat named;
  return fstat(draftFile_, &made) == 0 && lstat(draft_.c_str(), &named) == 0 &&
         made.st_dev == named.st_dev && made.st_ino == named.st_ino;
}

std::string nativeBytes(const std::filesystem::path& path) { return path.native(); }

}  // namespace os
