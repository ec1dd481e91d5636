// A file that holds what is fetched while it is read, and leaves nothing behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// A new file of a folder, written from its start and then read from anywhere, by as many readers as
// like, each at a place of its own. It goes with this object, and with the program however that
// ends, killed or crashed: where the system has links its name is removed as soon as it is made,
// and on Windows the system deletes it once its handle is closed, the only one that it lets be
// opened. Programs that are started meanwhile do not inherit it.
class TemporaryFile {
 public:
  // Its name starts with the prefix, and is drawn at random among those that no file has. The
  // folder is given as the system names it, for a user's may hold letters that the host's narrow
  // paths lack.
  TemporaryFile(const std::filesystem::path& folder, std::string_view prefix);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // False where the folder takes no file.
  bool isOpen() const { return handle_ != kNone; }

  // Adds the bytes to those written. False where the system refuses them, as a disk without room
  // does; nothing more is written then.
  bool write(std::string_view bytes);
  // Writes what is still held back, which must be done before the first read; false as above.
  bool finish();

  // The count of the bytes read into the buffer from that place: fewer than asked for only at the
  // end. Nothing where the system fails the read.
  std::optional<size_t> readAt(uint64_t offset, char* buffer, size_t size) const;
  uint64_t size() const { return size_; }

 private:
  static constexpr intptr_t kNone = -1;
  // Written out in blocks of this size at least: bytes may come from a server one at a time.
  static constexpr size_t kBlock = 65536;

  // Each system's own.
  bool writeOut(std::string_view bytes);

  intptr_t handle_ = kNone;  // the descriptor, or Windows' handle
  std::string held_;         // what is not written out yet
  uint64_t size_ = 0;        // what has been written, held back or not
  bool failed_ = false;
};

}  // namespace os
