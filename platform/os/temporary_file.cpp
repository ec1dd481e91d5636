#include "platform/os/temporary_file.h"

namespace os {

bool TemporaryFile::write(std::string_view bytes) {
  if (failed_ || !isOpen()) return false;
  size_ += bytes.size();
  if (held_.size() + bytes.size() < kBlock) {
    held_ += bytes;
    return true;
  }
  if (held_.empty()) return !(failed_ = !writeOut(bytes));
  held_ += bytes;
  failed_ = !writeOut(held_);
  held_.clear();
  return !failed_;
}

bool TemporaryFile::finish() {
  if (failed_ || !isOpen()) return false;
  failed_ = !held_.empty() && !writeOut(held_);
  // The file may be read for as long as the program runs.
  held_ = std::string();
  return !failed_;
}

}  // namespace os
