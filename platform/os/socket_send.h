// Sending on a socket that otherwise blocks in the system, without waiting there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace os {

// The system's handle of a connected socket.
using SocketHandle = uintptr_t;

// How many of the bytes the socket took at once, 0 when it has no room for any; nothing when the
// connection has failed. On Windows, the socket is left not to wait.
std::optional<size_t> sendWithoutWaiting(SocketHandle socket, std::string_view bytes);

}  // namespace os
