// Taking all that a toolkit stream has to give, whatever size it announces.
#pragma once

#include <wx/socket.h>
#include <wx/stream.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/socket_wait.h"

namespace gui {

// Takes bytes as they arrive, and answers whether it could.
using Sink = std::function<bool(std::string_view bytes)>;

Sink appendTo(std::string& text);
Sink writeTo(std::FILE* file);

// False if the sink failed. Whether the stream ended or broke is for the caller to ask it.
bool drain(wxInputStream& stream, const Sink& take);

// The system's own handle of the socket, for what is asked of the system directly.
os::SocketHandle systemHandle(const wxSocketBase& socket);

// The socket's time-out from now, by a clock that a change to the time of day does not move. (Not
// the standard library's, which would bring the thread library's clocks, and what they import, into
// the 32-bit plug-in for Windows.) One deadline bounds the whole head of a web reply, or the whole
// of an FTP reply, however often the server speaks before it; a body and a send are bounded in each
// silence, by a deadline made afresh after each byte that comes or that the server takes. The
// toolkit's own waits reckon on the time of day, even one of nothing, so the waiting is done in the
// system; where the socket lets events run, they run meanwhile, as in the toolkit's.
class Deadline {
 public:
  explicit Deadline(const wxSocketBase& socket);

  // Whether the socket can be read, or has been closed, before the deadline; or now, when it has
  // passed.
  bool waitForRead(wxSocketBase& socket) const;
  // Whether it has room for more bytes, or has been closed, in the same way.
  bool waitForWrite(wxSocketBase& socket) const;

  bool passed() const;

 private:
  bool waitFor(wxSocketBase& socket, os::SocketReady ready) const;
  long millisecondsLeft() const;

  uint32_t started_;
  long milliseconds_;
};

// A count of bytes that a peer names in decimal digits, and nothing else; one too large for 64 bits
// is taken as the largest, which no transfer reaches.
std::optional<uint64_t> readCount(std::string_view digits);

constexpr uint64_t kUntilClosed = UINT64_MAX;

// Takes what a socket gives as it comes, until `due` bytes have come or, with none due, until the
// server closes the connection. False if the sink failed, if the connection ended early or broke,
// or if the server left it without a word for the socket's time-out. (A toolkit stream would wait
// for a whole block, and a socket that blocks in the system on a silent server for ever.)
bool drain(wxSocketBase& socket, const Sink& take, uint64_t due = kUntilClosed);

enum class Sent {
  kAll,
  kTimedOut,  // the server took nothing more for the socket's time-out
  kRefused,   // it closed the connection, or it broke
};

// All the bytes, on a socket that may block in the system, where a server that reads nothing would
// hold it for ever: the server has the socket's time-out to take each byte after the last that it
// took, and only as much is sent at a time as fits.
Sent sendAll(wxSocketBase& socket, std::string_view bytes);

}  // namespace gui
