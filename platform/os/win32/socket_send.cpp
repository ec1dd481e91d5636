#include "platform/os/socket_send.h"

#include <winsock2.h>

#include <algorithm>
#include <climits>

namespace os {

// No flag keeps a single call from waiting, so the socket is made not to wait. It is left so: the
// toolkit keeps every socket of its own so, whatever its flags, and one whose events it follows
// cannot be made to wait again.
std::optional<size_t> sendWithoutWaiting(SocketHandle socket, std::string_view bytes) {
  const auto handle = static_cast<SOCKET>(socket);
  u_long waitsNot = 1;
  if (ioctlsocket(handle, FIONBIO, &waitsNot) != 0) return std::nullopt;
  const int length = static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX));
  const int sent = send(handle, bytes.data(), length, 0);
  if (sent != SOCKET_ERROR) return static_cast<size_t>(sent);
  return WSAGetLastError() == WSAEWOULDBLOCK ? std::optional<size_t>(0) : std::nullopt;
}

}  // namespace os
