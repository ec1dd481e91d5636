// The numbers and strings that a layered document is made of, each as its stored bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flaexport/psd/psd_stream.h"
#include "flaexport/raster/rect.h"

namespace builder {

inline std::string u8(int64_t value) { return {static_cast<char>(value)}; }
inline std::string u16(int64_t value) { return u8(value >> 8) + u8(value); }
inline std::string u32(int64_t value) { return u16(value >> 16) + u16(value); }
inline std::string zeros(size_t count) { return std::string(count, '\0'); }

// With the first `old` changed, which must be there.
inline std::string replaced(std::string bytes, const std::string& old, const std::string& with) {
  return bytes.replace(bytes.find(old), old.size(), with);
}

inline std::string joined(const std::vector<std::string>& parts) {
  std::string bytes;
  for (const std::string& part : parts) bytes += part;
  return bytes;
}

inline std::string padded(std::string bytes, size_t multiple) {
  bytes.resize(static_cast<size_t>(kestrow::roundUpToMultiple(bytes.size(), multiple)));
  return bytes;
}

// After a 32-bit length.
inline std::string sized(const std::string& bytes) { return u32(std::ssize(bytes)) + bytes; }

// After a length byte.
inline std::string counted(const std::string& text) { return u8(std::ssize(text)) + text; }

// Latin-1 text as a count and UTF-16.
inline std::string unicode(const std::string& text) {
  std::string bytes = u32(std::ssize(text));
  for (const char character : text) bytes += {'\0', character};
  return bytes;
}

inline std::string edges(const kestrow::Rect& rect) {
  return u32(rect.top) + u32(rect.left) + u32(rect.bottom) + u32(rect.right);
}

}  // namespace builder
