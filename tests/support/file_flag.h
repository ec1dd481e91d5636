// A flag that the system keeps for a file, and that keeps even root from replacing it.
#pragma once

#include <string>

// Sets the flag, such as FS_IMMUTABLE_FL or FS_APPEND_FL, on the file for as long as this lives,
// so that the file can be removed afterwards. Only a user who may set it can, on a file system that
// keeps it.
class FileFlag {
 public:
  FileFlag(const std::string& path, int flag);
  ~FileFlag();
  FileFlag(const FileFlag&) = delete;
  FileFlag& operator=(const FileFlag&) = delete;

  // Why it is not set, if it is not.
  const std::string& missing() const { return missing_; }

 private:
  int file_;
  int earlier_ = 0;  // the flags that the file had
  std::string missing_;
};
