#include "tests/support/full_disk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/os/files.h"

namespace {

constexpr size_t kRoomForBytes = 64 << 20;

// Bytes, rounded up to whole pages.
size_t inPages(size_t bytes) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

// What it may hold, in the memory file system's words.
std::string options(FullDisk::Lacking lacking, const FullDisk::Files& files) {
  // The folder at its root is a file too. Writing a file takes one for its draft, which then takes
  // the file's name.
  if (lacking == FullDisk::Lacking::kFreeFile) {
    return "size=" + std::to_string(kRoomForBytes) +
           ",nr_inodes=" + std::to_string(files.size() + 1);
  }
  // The folder at its root and the draft are files too. Each file takes a KiB of the room kept for
  // files and users' attributes, and one KiB more is left for those.
  if (lacking == FullDisk::Lacking::kRoomForAttributes) {
    return "size=" + std::to_string(kRoomForBytes) +
           ",nr_inodes=" + std::to_string(files.size() + 3);
  }
  // Nothing at all would be taken for no bound.
  if (files.empty()) throw std::invalid_argument("a disk without room holds at least one file");
  size_t room = 0;
  for (const auto& [name, bytes] : files) room += inPages(bytes.size());
  return "size=" + std::to_string(room);
}

}  // namespace

FullDisk::FullDisk(const ScratchFolder& scratch, Lacking lacking, const Files& files)
    : path_(scratch.path("disk")) {
  std::filesystem::create_directory(path_);
  if (mount("none", path_.c_str(), "tmpfs", 0, options(lacking, files).c_str()) != 0) {
    missing_ = "a memory file system cannot be mounted here: " + std::string(std::strerror(errno));
    return;
  }
  mounted_ = true;
  for (const auto& [name, bytes] : files) {
    if (os::writeFile(path(name), bytes)) continue;
    unmount();
    throw std::runtime_error("cannot write " + path(name));
  }
}

FullDisk::~FullDisk() {
  if (mounted_) unmount();
}

void FullDisk::unmount() const { umount2(path_.c_str(), MNT_DETACH); }
