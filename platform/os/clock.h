// A clock for how long something takes, which no setting of the time of day moves.
#pragma once

#include <cstdint>

namespace os {

// Milliseconds from some moment, counted as a 32-bit number does, starting again every 49.7 days:
// the difference of two readings, taken as such a number, is the time between them.
uint32_t steadyMilliseconds();

}  // namespace os
