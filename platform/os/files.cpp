#include "platform/os/files.h"

#include <array>
#include <random>

namespace os {

std::optional<std::string> readFile(const std::string& path) {
  const File file = openFile(path, "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  std::array<char, 16384> block;
  while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    bytes.append(block.data(), count);
  }
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
  FileReplacement replacement(path);
  File file = openFile(replacement.path(), "wb");
  if (!file) return false;
  const bool written =
      bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // A full disk may only show when the last buffer is flushed.
  const bool closed = std::fclose(file.release()) == 0;
  return written && closed && replacement.commit();
}

FileReplacement::FileReplacement(const std::string& target)
    : target_(linkedFile(target)),
      draft_(target_ + "." + std::to_string(std::random_device()()) + ".tmp") {}

FileReplacement::~FileReplacement() { std::remove(draft_.c_str()); }

bool FileReplacement::commit(std::chrono::milliseconds patience) {
  return moveFile(draft_, target_, patience);
}

}  // namespace os
