#include "platform/os/socket_wait.h"

#include <poll.h>

#include <cerrno>

#include "platform/os/clock.h"

namespace os {

bool waitForSocket(SocketHandle socket, SocketReady ready, uint32_t milliseconds) {
  pollfd watched{};
  watched.fd = static_cast<int>(socket);
  watched.events = ready == SocketReady::kToRead ? POLLIN : POLLOUT;
  const uint32_t started = steadyMilliseconds();
  for (;;) {
    const uint32_t spent = steadyMilliseconds() - started;
    const int left = spent < milliseconds ? static_cast<int>(milliseconds - spent) : 0;
    const int count = poll(&watched, 1, left);
    if (count >= 0) return count > 0;
    // A signal cuts the wait short; anything else is the socket's to tell.
    if (errno != EINTR) return true;
  }
}

}  // namespace os
