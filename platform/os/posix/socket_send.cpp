#include "platform/os/socket_send.h"

#include <sys/socket.h>

#include <cerrno>

namespace os {

std::optional<size_t> sendWithoutWaiting(SocketHandle socket, std::string_view bytes) {
  // A peer that has gone would otherwise end the process with a signal.
  const ssize_t sent =
      send(static_cast<int>(socket), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  if (sent >= 0) return static_cast<size_t>(sent);
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
  return std::nullopt;
}

}  // namespace os
