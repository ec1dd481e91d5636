#include "guiprims/system/streams.h"

#include <array>

namespace gui {

Sink appendTo(std::string& text) {
  return [&text](std::string_view bytes) {
    text += bytes;
    return true;
  };
}

Sink writeTo(wxFile& file) {
  return [&file](std::string_view bytes) {
    return file.Write(bytes.data(), bytes.size()) == bytes.size();
  };
}

bool drain(wxInputStream& stream, const Sink& take) {
  std::array<char, 16384> block;
  while (stream.IsOk()) {
    const size_t count = stream.Read(block.data(), block.size()).LastRead();
    if (count == 0) break;
    if (!take({block.data(), count})) return false;
  }
  return true;
}

}  // namespace gui
