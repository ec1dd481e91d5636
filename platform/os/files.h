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

inline File openFile(const std::string& path, const char* mode) {
  return File(std::fopen(path.c_str(), mode));
}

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

// Moves a file, replacing any file that has the new name. Where another program that has that file
// open keeps it from being replaced, as on Windows, this tries again until `patience` has passed.
bool moveFile(const std::string& from, const std::string& to,
              std::chrono::milliseconds patience = {});

// The file that a path names, once the links on its way are followed; the path itself if it names
// nothing.
std::string linkedFile(const std::string& path);

// New contents for a file, written under another name beside it, so that the file is either
// replaced whole or not touched. What has not been committed is removed. A link keeps pointing
// where it did: it is the file it names that is replaced.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& target);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Where to write the new contents.
  const std::string& path() const { return draft_; }

  // Puts them in the target's place, as moveFile does. The file must have been closed.
  bool commit(std::chrono::milliseconds patience = {});

 private:
  std::string target_;
  std::string draft_;
};

}  // namespace os
