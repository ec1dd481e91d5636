#include "platform/os/files.h"

#include <algorithm>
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
  File file = replacement.open();
  if (!file) return false;
  const bool written =
      bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // A full disk may only show when the last buffer is flushed.
  const bool closed = std::fclose(file.release()) == 0;
  return written && closed && replacement.commit();
}

namespace {

uint32_t randomName() { return std::random_device()(); }

constexpr size_t kTildeAndDigits = sizeof "~01234567" - 1;

}  // namespace

uint32_t (*FileReplacement::nameSource)() = randomName;

void FileReplacement::fail(int failure) {
  draft_.clear();
  failure_ = failure;
}

// Short, since a target's name may be as long as the system allows. A shorter one has fewer random
// digits and no ending, and one of a single character is a digit.
std::string FileReplacement::draftName(size_t length) const {
  const char* const separators = directorySeparator() == '/' ? "/" : "/\\:";
  const size_t folderLength = target_.find_last_of(separators) + 1;  // 0 where there is none
  std::array<char, kDraftNameLength + 1> name;
  std::snprintf(name.data(), name.size(), "~%08x.tmp", static_cast<unsigned>(nameSource()));
  const std::string_view whole(name.data(), kDraftNameLength);
  const std::string_view drawn = length >= kDraftNameLength ? whole
                                 : length > 1 ? whole.substr(0, std::min(length, kTildeAndDigits))
                                              : whole.substr(1, 1);
  return target_.substr(0, folderLength).append(drawn);
}

size_t FileReplacement::shorterDraftName(size_t length) {
  return length > kTildeAndDigits ? kTildeAndDigits : length - 1;
}

}  // namespace os
