#include "platform/os/clock.h"

#include <time.h>

namespace os {

uint32_t steadyMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  constexpr int64_t kThousand = 1000;
  return static_cast<uint32_t>(now.tv_sec * kThousand + now.tv_nsec / (kThousand * kThousand));
}

}  // namespace os
