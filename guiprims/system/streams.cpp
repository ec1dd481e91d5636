#include "guiprims/system/streams.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/os/clock.h"

namespace gui {

Sink appendTo(std::string& text) {
  return [&text](std::string_view bytes) {
    text += bytes;
    return true;
  };
}

Sink writeTo(std::FILE* file) {
  return [file](std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  };
}

std::optional<uint64_t> readCount(std::string_view digits) {
  uint64_t count = 0;
  const char* const end = digits.data() + digits.size();
  const auto parsed = std::from_chars(digits.data(), end, count);
  if (parsed.ptr != end) return std::nullopt;
  if (parsed.ec == std::errc::result_out_of_range) return UINT64_MAX;
  return parsed.ec == std::errc() ? std::optional(count) : std::nullopt;
}

Deadline::Deadline(const wxSocketBase& socket)
    : started_(os::steadyMilliseconds()), milliseconds_(socket.GetTimeout() * 1000) {}

bool Deadline::waitForRead(wxSocketBase& socket) const {
  const long left = milliseconds_ - static_cast<long>(os::steadyMilliseconds() - started_);
  return left > 0 && socket.WaitForRead(0, left);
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

// A socket may hold up to this many bytes that it has read already, and a blocking one that is
// asked for more than it holds waits in the system for the rest. So those are read one by one.
constexpr uint64_t kMostHeld = 4096;

bool drain(wxSocketBase& socket, const Sink& take, uint64_t due) {
  std::array<char, 16384> block;
  for (uint64_t left = due, taken = 0; left > 0;) {
    if (!socket.WaitForRead()) return false;
    const uint64_t room = taken < kMostHeld ? 1 : block.size();
    const auto wanted = static_cast<wxUint32>(std::min(room, left));
    const wxUint32 count = socket.Read(block.data(), wanted).LastReadCount();
    if (count == 0) return due == kUntilClosed && socket.IsClosed();
    if (!take({block.data(), count})) return false;
    taken += count;
    if (due != kUntilClosed) left -= count;
  }
  return true;
}

}  // namespace gui
