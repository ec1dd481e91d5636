// A disk with no room for one more file, as one is whose files a quota counts, or for more bytes.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/scratch_folder.h"

// A small file system in memory, mounted at a new folder of the scratch folder's for as long as
// this lives, that holds the files given and then lacks what is asked. Only a user who may mount
// file systems can have one.
class FullDisk {
 public:
  enum class Lacking {
    kFreeFile,  // it has room for bytes
    kRoom,      // for more bytes than the files given, of which there is one at least
    // It has room for one more file, and for users' attributes of less than a KiB in all, those of
    // the files given included.
    kRoomForAttributes,
  };
  using Files = std::vector<std::pair<std::string, std::string>>;  // name, and bytes

  FullDisk(const ScratchFolder& scratch, Lacking lacking, const Files& files = {});
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // Why there is none, if there is none.
  const std::string& missing() const { return missing_; }

  const std::string& path() const { return path_; }
  std::string path(std::string_view name) const { return path_ + '/' + std::string(name); }

 private:
  void unmount() const;

  std::string path_;
  std::string missing_;
  bool mounted_ = false;
};
