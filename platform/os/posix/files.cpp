#include "platform/os/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include "platform/os/native_path.h"

namespace os {
namespace {

// As many as the system itself follows.
constexpr int kMostLinksFollowed = 40;

constexpr mode_t kDraftMode = S_IRUSR | S_IWUSR;
constexpr mode_t kNewFileMode = 0666;  // as the C library makes a file, before the umask

// What the replaced file was, where the draft can be made so. Its mode is given again once the
// draft is written, since writing clears setuid; chown clears it too, so the owner comes first.
bool takesOwnerAndMode(int draft, const struct stat& replaced) {
  struct stat made;
  const bool taken = fchown(draft, replaced.st_uid, replaced.st_gid) == 0 &&
                     fchmod(draft, replaced.st_mode & ALLPERMS) == 0 && fstat(draft, &made) == 0 &&
                     (made.st_mode & ALLPERMS) == (replaced.st_mode & ALLPERMS);
  // Until then the writer must be able to open it.
  return taken && fchmod(draft, kDraftMode) == 0;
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
  // A link still here is one too many to follow, or spells the file too long to name: it is written
  // through.
  if (exists ? !S_ISREG(replaced.st_mode) || replaced.st_nlink > 1 : errno != ENOENT) return;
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
    if (!exists || takesOwnerAndMode(draft, replaced)) {
      draft_ = name;
      draftFile_ = draft;
    } else {
      unlink(name.c_str());
      close(draft);
    }
    return;
  }
  fail(EEXIST);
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
    if (!S_ISREG(replaced.st_mode) || access(target_.c_str(), W_OK) != 0) return false;
    if (fchmod(draftFile_, replaced.st_mode & ALLPERMS) != 0) return false;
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
