#include "platform/os/files.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "platform/os/native_path.h"

namespace os {

char directorySeparator() { return '\\'; }

std::optional<FileStatus> fileStatus(const std::string& path) {
  struct __stat64 status;
  if (_stat64(path.c_str(), &status) != 0) return std::nullopt;
  return FileStatus{(status.st_mode & _S_IFDIR) != 0, status.st_mtime};
}

bool pathExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

namespace {

// What fopen asks of the system for each letter of its mode. "+" reads and writes.
int openFlags(const char* mode) {
  int flags = 0;
  switch (*mode) {
    case 'r': flags = _O_RDONLY; break;
    case 'w': flags = _O_WRONLY | _O_CREAT | _O_TRUNC; break;
    case 'a': flags = _O_WRONLY | _O_CREAT | _O_APPEND; break;
    default: return -1;
  }
  while (*++mode) {
    switch (*mode) {
      case '+': flags = (flags & ~_O_WRONLY) | _O_RDWR; break;
      case 'b': flags |= _O_BINARY; break;
      case 't': flags |= _O_TEXT; break;
      default: return -1;
    }
  }
  return flags;
}

}  // namespace

// Later runtimes take a mode letter for this, but XP's own comes from sources older than that
// letter and passes over a letter that it does not know. The flag of _open it has always had: the
// runtime makes a handle that no program inherits, and leaves the descriptor out of what its own
// spawning calls hand on.
File openFile(const std::string& path, const char* mode) {
  const int flags = openFlags(mode);
  if (flags < 0) {
    errno = EINVAL;
    return nullptr;
  }
  const int descriptor = _open(path.c_str(), flags | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
  if (descriptor < 0) return nullptr;
  File file(_fdopen(descriptor, mode));
  if (!file) _close(descriptor);
  return file;
}

namespace {

// A program that scans or indexes the file may hold it for a moment. A file that may not be written
// to gives the same error, and so is tried for as long.
template <typename Attempt>
bool patiently(std::chrono::milliseconds patience, Attempt attempt) {
  constexpr std::chrono::milliseconds kPause{50};
  for (std::chrono::milliseconds waited{};; waited += kPause) {
    if (attempt()) return true;
    const DWORD error = GetLastError();
    // The replacing call says so of a file held open.
    const bool held = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
                      error == ERROR_LOCK_VIOLATION || error == ERROR_UNABLE_TO_REMOVE_REPLACED;
    if (!held || waited >= patience) return false;
    Sleep(static_cast<DWORD>(kPause.count()));
  }
}

// Where it cannot be told, one.
DWORD namesOf(const std::string& path) {
  const HANDLE file =
      CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  BY_HANDLE_FILE_INFORMATION facts;
  const bool known = GetFileInformationByHandle(file, &facts);
  CloseHandle(file);
  return known ? facts.nNumberOfLinks : 1;
}

// Wine's replacing call takes no path relative to the current folder, so such a one is completed.
// Only such a one: given backslashes, that call leaves a temporary file of its own behind where
// another program holds the target.
std::string completed(const std::string& path) {
  const bool relative =
      !path.starts_with('\\') && !path.starts_with('/') && (path.size() < 2 || path[1] != ':');
  const DWORD room = relative ? GetFullPathNameA(path.c_str(), 0, nullptr, nullptr) : 0;
  std::string full(room, '\0');
  const DWORD length = room ? GetFullPathNameA(path.c_str(), room, full.data(), nullptr) : 0;
  if (length == 0 || length >= room) return path;
  full.resize(length);
  return full;
}

// Where the system's call to make a file refused the path for its length. A path that the ANSI
// calls cannot widen within MAX_PATH is refused as such; one that is completed past it, as a
// missing folder is.
bool isTooLong(const std::string& path, DWORD error) {
  return error == ERROR_FILENAME_EXCED_RANGE ||
         (error == ERROR_PATH_NOT_FOUND && completed(path).size() >= MAX_PATH);
}

bool moveFile(const std::string& from, const std::string& to, std::chrono::milliseconds patience) {
  return patiently(
      patience, [&] { return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING); });
}

// Whether the file that a replacement writes is written in place for what it is, given the
// attributes that the system found for it, or, where it found none, its code for why.
bool writtenThrough(const std::string& file, DWORD attributes) {
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() != ERROR_FILE_NOT_FOUND;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || namesOf(file) > 1;
}

}  // namespace

// Windows programs seldom meet links: a path is taken as it stands.
std::string linkedFile(const std::string& path) { return path; }

std::string replacedFile(const std::string& path) { return linkedFile(path); }

FileReplacement::FileReplacement(const std::string& target)
    : target_(replacedFile(target)), draft_(target_) {
  const DWORD attributes = GetFileAttributesA(target_.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (writtenThrough(target_, attributes)) return;
  // A read-only file is not replaced: the commit would be refused it, and the writer is told so
  // before it does its work.
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) {
    fail(ERROR_ACCESS_DENIED);
    return;
  }
  size_t nameLength = kDraftNameLength;
  for (int tried = 0; tried < kNamesToTry;) {
    const std::string name = draftName(nameLength);
    const HANDLE draft = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD error = draft == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    if (error == ERROR_FILE_EXISTS) {
      ++tried;
      continue;
    }
    // Only the draft's path is too long, since the target's is not: a shorter name fits beside it.
    if (isTooLong(name, error)) {
      nameLength = shorterDraftName(nameLength);
      if (nameLength == 0) return;
      continue;
    }
    if (draft == INVALID_HANDLE_VALUE) {
      // A folder that may not be written to may hold a file that may be.
      if (error != ERROR_ACCESS_DENIED) fail(static_cast<int>(error));
      return;
    }
    CloseHandle(draft);
    draft_ = name;
    return;
  }
  fail(ERROR_FILE_EXISTS);
}

bool FileReplacement::alwaysWritesInPlace(const std::string& target) {
  const std::string file = replacedFile(target);
  return writtenThrough(file, GetFileAttributesA(file.c_str()));
}

FileReplacement::~FileReplacement() {
  if (!draft_.empty() && !writesInPlace() && !committed_ && !draftIsAllThatIsLeft_) {
    std::remove(draft_.c_str());
  }
}

File FileReplacement::open() {
  if (failure_ != 0) {
    SetLastError(static_cast<DWORD>(failure_));
    return nullptr;
  }
  return openFile(draft_, "wb");
}

// Replacing, unlike moving, keeps the target's attributes and access rights.
bool FileReplacement::commit(std::chrono::milliseconds patience) {
  if (writesInPlace()) return true;
  if (failure_ != 0) return false;
  committed_ = pathExists(target_) ? replaceTarget(patience) : moveFile(draft_, target_, patience);
  return committed_;
}

bool FileReplacement::replaceTarget(std::chrono::milliseconds patience) {
  // The draft has the target's attributes before it takes its place, whatever the replacing call
  // carries: Wine's carries none of them. Where they cannot be given, it is replaced all the same.
  // They are those that a write in place keeps and that may be given: hidden, system and the like.
  // Read-only is not among them, for a draft that had it could not be removed where the commit
  // fails, and such a target is refused as its replacement begins; nor is offline, which says that
  // the contents are elsewhere, and which a write clears.
  constexpr DWORD kKept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_SYSTEM |
                          FILE_ATTRIBUTE_TEMPORARY;
  const DWORD target = GetFileAttributesA(target_.c_str());
  const DWORD draft = GetFileAttributesA(draft_.c_str());
  const DWORD lacking = target & kKept & ~draft;
  // "Normal" stands only for no other attribute.
  const bool given = target != INVALID_FILE_ATTRIBUTES && draft != INVALID_FILE_ATTRIBUTES &&
                     lacking != 0 &&
                     SetFileAttributesA(draft_.c_str(), (draft & ~FILE_ATTRIBUTE_NORMAL) | lacking);
  bool gone = false;
  bool replaced = patiently(patience, [&] {
    // Whoever may change a file but not its access rights, as on many shared folders, still
    // replaces it: what they may not carry over is left behind.
    if (ReplaceFileA(completed(target_).c_str(), completed(draft_).c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
      return true;
    }
    // The target's name is free, and the draft is still under its own.
    const DWORD error = GetLastError();
    gone = error == ERROR_UNABLE_TO_MOVE_REPLACEMENT ||
           error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 || error == ERROR_FILE_NOT_FOUND;
    SetLastError(error);
    return false;
  });
  // Then the draft holds the only copy of the contents. A program that held the earlier file and
  // let it be deleted, as an indexer may, keeps its name until it lets go, and is waited for as
  // long as an export would wait, however little the commit was given.
  if (gone) {
    const std::chrono::milliseconds longer =
        std::max<std::chrono::milliseconds>(patience, kPatienceWithHeldFile);
    replaced = moveFile(draft_, target_, longer);
  }
  draftIsAllThatIsLeft_ = !replaced && !pathExists(target_);
  // The user is told to look for it there, so it is not hidden as the target may have been.
  if (draftIsAllThatIsLeft_ && given) {
    const DWORD error = GetLastError();
    SetFileAttributesA(draft_.c_str(), draft);
    SetLastError(error);
  }
  return replaced;
}

std::string nativeBytes(const std::filesystem::path& path) {
  const auto convert = [&](char* bytes, int room) {
    return WideCharToMultiByte(CP_ACP, 0, path.c_str(), static_cast<int>(path.native().size()),
                               bytes, room, nullptr, nullptr);
  };
  std::string bytes(convert(nullptr, 0), '\0');
  convert(bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

}  // namespace os
