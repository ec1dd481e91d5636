// Reading bytes that may end at any point.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gui {

// Once a read has run past the end, every read gives nothing, so that of several fields in a row
// only the last needs checking.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  std::optional<std::string_view> take(size_t count) {
    if (count > rest_.size()) exhausted_ = true;
    if (exhausted_) return std::nullopt;
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  // Big-endian; 0 past the end.
  template <typename Unsigned>
  Unsigned number() {
    uint32_t value = 0;
    for (const char byte : take(sizeof(Unsigned)).value_or("")) {
      value = value << 8 | static_cast<uint8_t>(byte);
    }
    return static_cast<Unsigned>(value);
  }

  std::string_view rest() const { return exhausted_ ? std::string_view() : rest_; }

 private:
  std::string_view rest_;
  bool exhausted_ = false;
};

}  // namespace gui
