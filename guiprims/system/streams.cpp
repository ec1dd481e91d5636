#include "guiprims/system/streams.h"

#include <array>

namespace gui {

bool drain(wxInputStream& stream, const std::function<bool(std::string_view)>& take) {
  std::array<char, 16384> block;
  while (stream.IsOk()) {
    const size_t count = stream.Read(block.data(), block.size()).LastRead();
    if (count == 0) break;
    if (!take({block.data(), count})) return false;
  }
  return true;
}

std::string readToEnd(wxInputStream& stream) {
  std::string bytes;
  drain(stream, [&](std::string_view block) {
    bytes += block;
    return true;
  });
  return bytes;
}

}  // namespace gui
