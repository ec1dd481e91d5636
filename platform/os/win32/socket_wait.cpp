#include "platform/os/socket_wait.h"

#include <winsock2.h>

namespace os {

// The time-out of select is counted from the call, and no signal cuts it short.
bool waitForSocket(SocketHandle socket, SocketReady ready, uint32_t milliseconds) {
  const auto handle = static_cast<SOCKET>(socket);
  fd_set watched;
  FD_ZERO(&watched);
  FD_SET(handle, &watched);
  // A connection that failed shows here.
  fd_set failed;
  FD_ZERO(&failed);
  FD_SET(handle, &failed);
  constexpr uint32_t kThousand = 1000;
  timeval left{};
  left.tv_sec = static_cast<long>(milliseconds / kThousand);
  left.tv_usec = static_cast<long>(milliseconds % kThousand * kThousand);
  const bool toRead = ready == SocketReady::kToRead;
  const int count =
      select(0, toRead ? &watched : nullptr, toRead ? nullptr : &watched, &failed, &left);
  return count != 0;
}

}  // namespace os
