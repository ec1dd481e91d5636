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

namespace {

bool drainWhile(wxInputStream& stream, const Sink& take, const std::function<bool()>& ready) {
  std::array<char, 16384> block;
  while (stream.IsOk()) {
    if (!ready()) return false;
    const size_t count = stream.Read(block.data(), block.size()).LastRead();
    if (count == 0) break;
    if (!take({block.data(), count})) return false;
  }
  return true;
}

}  // namespace

bool drain(wxInputStream& stream, const Sink& take) {
  return drainWhile(stream, take, [] { return true; });
}

bool drain(wxSocketBase& socket, wxInputStream& stream, const Sink& take) {
  // Waits as long as the socket's time-out.
  return drainWhile(stream, take, [&] { return socket.WaitForRead(); });
}

}  // namespace gui
