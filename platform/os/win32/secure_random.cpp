#include "platform/os/secure_random.h"

#include <windows.h>
// It relies on the types of windows.h.
#include <ntsecapi.h>

namespace os {

// The system's generator, which its C library's rand_s draws on too. Unlike BCryptGenRandom, it is
// there on Windows XP.
bool fillWithSecureRandom(std::span<std::byte> bytes) {
  const auto size = static_cast<ULONG>(bytes.size());
  return size == bytes.size() && RtlGenRandom(bytes.data(), size);
}

}  // namespace os
