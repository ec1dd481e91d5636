#include "platform/os/socket_wait.h"

#include <winsock2.h>

namespace os {

// The time-out of select is counted from the call, and no signal cuts it short. Only what is waited
// for is watched. The set of exceptions marks a connection that failed to be made, which the
// toolkit makes, and urgent data, which stays marked until it is read: a wait that woke for it
// would find the send taking nothing, or nothing to read.
bool waitForSocket(SocketHandle socket, SocketReady ready, uint32_t milliseconds) {
  const auto handle = static_cast<SOCKET>(socket);
  fd_set watched;
  FD_ZERO(&watched);
  FD_SET(handle, &watched);
  constexpr uint32_t kThousand = 1000;
  timeval left{};
  left.tv_sec = static_cast<long>(milliseconds / kThousand);
  left.tv_usec = static_cast<long>(milliseconds % kThousand * kThousand);
  const bool toRead = ready == SocketReady::kToRead;
  const int count =
      select(0, toRead ? &watched : nullptr, toRead ? nullptr : &watched, nullptr, &left);
  return count != 0;
}

}  // namespace os
