#include "platform/os/secure_random.h"

#include <windows.h>
// It relies on the types of windows.h.
#include <bcrypt.h>

namespace os {

bool fillWithSecureRandom(std::span<std::byte> bytes) {
  const auto size = static_cast<ULONG>(bytes.size());
  return size == bytes.size() &&
         BCRYPT_SUCCESS(BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()), size,
                                        BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

}  // namespace os
