/*
 * Fills a buffer from the kernel's generator, going on after short counts and signals until it is
 * full.
 */
#include "platform/os/secure_random.h"

#include <sys/random.h>

#include <cerrno>

namespace os {

bool fillWithSecureRandom(std::span<std::byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = getrandom(bytes.data(), bytes.size(), 0);
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes = bytes.subspan(static_cast<size_t>(count));
  }
  return true;
}

}  // namespace os
