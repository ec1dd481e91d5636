// Waiting on a socket in the system, for a time that no setting of the time of day stretches.
#pragma once

#include <cstdint>

#include "platform/os/socket_send.h"

namespace os {

enum class SocketReady { kToRead, kToWrite };

// Whether, within so many milliseconds of the steady clock, the socket became ready as asked, or
// was closed or broke, which the next read or send then tells.
bool waitForSocket(SocketHandle socket, SocketReady ready, uint32_t milliseconds);

}  // namespace os
