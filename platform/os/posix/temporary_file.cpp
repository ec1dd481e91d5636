/*
 * Keeps bytes in a file without a name, written in sequence and read back at any offset. Bytes
 * that write still holds back are not seen by readAt until finish has written them out.
 */
#include "platform/os/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace os {

TemporaryFile::TemporaryFile(const std::filesystem::path& folder, std::string_view prefix) {
  std::string name = folder.native() + '/';
  name.append(prefix) += "XXXXXX";
  const int made = mkostemp(name.data(), O_CLOEXEC);
  if (made < 0) return;
  // With its name gone, the file is freed once its last descriptor closes, even if the process
  // crashes.
  if (unlink(name.c_str()) != 0) {
    close(made);
    return;
  }
  handle_ = made;
}

TemporaryFile::~TemporaryFile() {
  if (isOpen()) close(static_cast<int>(handle_));
}

bool TemporaryFile::writeOut(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // Zero counts as failure too, or the loop might never end.
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

std::optional<size_t> TemporaryFile::readAt(uint64_t offset, char* buffer, size_t size) const {
  size_t count = 0;
  while (count < size) {
    // pread leaves the file offset alone, so reading does not move where writeOut goes on.
    const ssize_t read = pread(static_cast<int>(handle_), buffer + count, size - count,
                               static_cast<off_t>(offset + count));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return std::nullopt;
    // At the end of the file the count falls short: 4 bytes asked at offset 8 of 10 give 2.
    if (read == 0) break;
    count += static_cast<size_t>(read);
  }
  return count;
}

}  // namespace os
