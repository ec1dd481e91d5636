#include "tests/support/disk_without_free_file.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/os/files.h"

namespace {

constexpr size_t kRoomForBytes = 64 << 20;

}  // namespace

DiskWithoutFreeFile::DiskWithoutFreeFile(const ScratchFolder& scratch, const Files& files)
    : path_(scratch.path("disk")) {
  std::filesystem::create_directory(path_);
  // The folder at its root is a file too. Writing a file takes one for its draft, which then takes
  // the file's name.
  const std::string options =
      "size=" + std::to_string(kRoomForBytes) + ",nr_inodes=" + std::to_string(files.size() + 1);
  if (mount("none", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    missing_ = "a memory file system cannot be mounted here: " + std::string(std::strerror(errno));
    return;
  }
  mounted_ = true;
  for (const auto& [name, bytes] : files) {
    if (!os::writeFile(path(name), bytes)) throw std::runtime_error("cannot write " + path(name));
  }
}

DiskWithoutFreeFile::~DiskWithoutFreeFile() {
  if (mounted_) umount2(path_.c_str(), MNT_DETACH);
}
