// A disk with room for bytes but none for another file, as one is whose files a quota counts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/scratch_folder.h"

// A small file system in memory, mounted at a new folder of the scratch folder's for as long as
// this lives, that holds the files given and has no room for one more. Only a user who may mount
// file systems can have one.
class DiskWithoutFreeFile {
 public:
  using Files = std::vector<std::pair<std::string, std::string>>;  // name, and bytes

  DiskWithoutFreeFile(const ScratchFolder& scratch, const Files& files);
  ~DiskWithoutFreeFile();
  DiskWithoutFreeFile(const DiskWithoutFreeFile&) = delete;
  DiskWithoutFreeFile& operator=(const DiskWithoutFreeFile&) = delete;

  // Why there is none, if there is none.
  const std::string& missing() const { return missing_; }

  std::string path(std::string_view name) const { return path_ + '/' + std::string(name); }

 private:
  std::string path_;
  std::string missing_;
  bool mounted_ = false;
};
