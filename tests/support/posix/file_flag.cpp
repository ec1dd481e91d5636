/*
 * Adds the given flag to those the file already has, through a descriptor that stays open for the
 * object's life, so that the destructor can put the earlier flags back through it.
 */
#include "tests/support/file_flag.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

FileFlag::FileFlag(const std::string& path, int flag)
    : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (file_ >= 0 && ioctl(file_, FS_IOC_GETFLAGS, &earlier_) == 0) {
    int flags = earlier_ | flag;
    if (ioctl(file_, FS_IOC_SETFLAGS, &flags) == 0) return;
  }
  missing_ = "the flag cannot be set on " + path + ": " + std::strerror(errno);
}

FileFlag::~FileFlag() {
  if (file_ < 0) return;
  if (missing_.empty()) ioctl(file_, FS_IOC_SETFLAGS, &earlier_);
  close(file_);
}
