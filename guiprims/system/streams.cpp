#include "guiprims/system/streams.h"

#include <wx/evtloop.h>
#include <wx/thread.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/os/clock.h"
#include "platform/os/socket_send.h"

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

os::SocketHandle systemHandle(const wxSocketBase& socket) {
  return static_cast<os::SocketHandle>(socket.GetSocket());
}

Deadline::Deadline(const wxSocketBase& socket)
    : started_(os::steadyMilliseconds()), milliseconds_(socket.GetTimeout() * 1000) {}

bool Deadline::waitForRead(wxSocketBase& socket) const {
  return waitFor(socket, os::SocketReady::kToRead);
}

bool Deadline::waitForWrite(wxSocketBase& socket) const {
  return waitFor(socket, os::SocketReady::kToWrite);
}

bool Deadline::passed() const { return millisecondsLeft() <= 0; }

long Deadline::millisecondsLeft() const {
  return milliseconds_ - static_cast<long>(os::steadyMilliseconds() - started_);
}

namespace {

// Milliseconds for which the event loop waits at a time, at most, before the socket is asked again.
constexpr long kEventSlice = 50;

// Without waiting, on no clock. Even a wait of nothing through the toolkit reckons on the time of
// day, and waits on where that is set back while it looks. The system sees a socket that the server
// has closed, or that has broken, too; not the bytes that the toolkit holds from an earlier peek,
// which a peek at one byte sees, waiting for nothing.
bool isReady(wxSocketBase& socket, os::SocketReady ready) {
  if (os::waitForSocket(systemHandle(socket), ready, 0)) return true;
  char byte = 0;
  if (ready == os::SocketReady::kToRead && socket.Peek(&byte, 1).LastCount() == 1) return true;
  // A peek that meets the end closes the socket, and the next read tells.
  return socket.IsClosed();
}

}  // namespace

// Where the socket lets events run, the loop waits for them, for a slice at a time by a clock of
// its own that the time of day does not move, as the toolkit's wait would, so that a window is
// still painted; elsewhere the system waits once for all the time that is left.
bool Deadline::waitFor(wxSocketBase& socket, os::SocketReady ready) const {
  wxEventLoopBase* const loop = (socket.GetFlags() & wxSOCKET_BLOCK) == 0 && wxIsMainThread()
                                    ? wxEventLoopBase::GetActive()
                                    : nullptr;
  for (;;) {
    if (isReady(socket, ready)) return true;
    const long left = millisecondsLeft();
    if (left <= 0) return false;
    if (!loop) {
      return os::waitForSocket(systemHandle(socket), ready, static_cast<uint32_t>(left));
    }
    loop->DispatchTimeout(std::min(left, kEventSlice));
  }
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
// asked for more than it holds waits in the system for the rest. So those are read one by one, and
// so is the byte that a wait may have peeked at where the system has no more.
constexpr uint64_t kMostHeld = 4096;

bool drain(wxSocketBase& socket, const Sink& take, uint64_t due) {
  std::array<char, 16384> block;
  for (uint64_t left = due, taken = 0; left > 0;) {
    if (!Deadline(socket).waitForRead(socket)) return false;
    // Whether all that can be read may be what the socket holds already.
    const bool allMayBeHeld =
        taken < kMostHeld || !os::waitForSocket(systemHandle(socket), os::SocketReady::kToRead, 0);
    const uint64_t room = allMayBeHeld ? 1 : block.size();
    const auto wanted = static_cast<wxUint32>(std::min(room, left));
    const wxUint32 count = socket.Read(block.data(), wanted).LastReadCount();
    if (count == 0) return due == kUntilClosed && socket.IsClosed();
    if (!take({block.data(), count})) return false;
    taken += count;
    if (due != kUntilClosed) left -= count;
  }
  return true;
}

// The time-out is counted from the last byte that the socket took: a wait that finds room that the
// send then does not take gives no more time, and once the time is up, neither does a wait that is
// ready at once.
Sent sendAll(wxSocketBase& socket, std::string_view bytes) {
  Deadline deadline(socket);
  while (!bytes.empty()) {
    if (!deadline.waitForWrite(socket)) return Sent::kTimedOut;
    const std::optional<size_t> sent = os::sendWithoutWaiting(systemHandle(socket), bytes);
    if (!sent) return Sent::kRefused;
    if (*sent > 0) {
      deadline = Deadline(socket);
    } else if (deadline.passed()) {
      return Sent::kTimedOut;
    }
    bytes.remove_prefix(*sent);
  }
  return Sent::kAll;
}

}  // namespace gui
