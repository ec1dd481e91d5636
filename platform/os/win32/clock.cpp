/*
 * Milliseconds since the system started, wrapping to zero after about 49.7 days.
 */
#include "platform/os/clock.h"

#include <windows.h>

namespace os {

uint32_t steadyMilliseconds() { return GetTickCount(); }

}  // namespace os
