// A 32-bit count of milliseconds, carried on past the point where it starts again, every 49.7 days.
#pragma once

#include <algorithm>
#include <cstdint>

namespace os {

// The count that follows `latest`, the one given last (0 at first), when the 32-bit count reads
// `low`. It goes on as long as it is read at least every 24 days. A reading that another thread's
// has overtaken gives `latest` again.
constexpr uint64_t widenedCount(uint64_t latest, uint32_t low) {
  if (latest == 0) return low;
  const auto elapsed = static_cast<int32_t>(low - static_cast<uint32_t>(latest));
  return latest + std::max(elapsed, 0);
}

}  // namespace os
