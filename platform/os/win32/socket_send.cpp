#include "platform/os/socket_send.h"

#include <winsock2.h>

#include <algorithm>
#include <climits>

namespace os {

// No flag keeps a single call from waiting, so the socket is made not to wait while the call lasts.
std::optional<size_t> sendWithoutWaiting(SocketHandle socket, std::string_view bytes) {
  const auto handle = static_cast<SOCKET>(socket);
  u_long waitsNot = 1;
  if (ioctlsocket(handle, FIONBIO, &waitsNot) != 0) return std::nullopt;
  const int length = static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX));
  const int sent = send(handle, bytes.data(), length, 0);
  const bool full = sent == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK;
  u_long waits = 0;
  if (ioctlsocket(handle, FIONBIO, &waits) != 0) return std::nullopt;
  if (sent != SOCKET_ERROR) return static_cast<size_t>(sent);
  return full ? std::optional<size_t>(0) : std::nullopt;
}

}  // namespace os
