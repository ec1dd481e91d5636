// Random bytes that are fit to make keys from.
#pragma once

#include <cstddef>
#include <span>

namespace os {

// False if the system's source fails; there is no weaker source to fall back on.
[[nodiscard]] bool fillWithSecureRandom(std::span<std::byte> bytes);

}  // namespace os
