// The smallest questions about what the host hands over, and routines to fill a slot with.
#pragma once

#include "platform/host/counted_string.h"
#include "platform/host/types.h"

namespace hostutil {

// Of an address or of a single routine of the host's.
template <typename Pointer>
constexpr bool isPresent(Pointer pointer) {
  return pointer != nullptr;
}

// The first word that a handle points to: the address of its data.
inline char* dataOf(host::Handle handle) { return handle ? *handle : nullptr; }

// Of the image modes: grey, RGB or Lab at 16 bits.
constexpr bool isDeepMode(uint8_t mode) { return mode >= 10 && mode <= 12; }

// Grey, indexed or RGB.
constexpr bool isScreenMode(uint8_t mode) { return mode >= 1 && mode <= 3; }

constexpr bool hasOneRoutine(const host::TableHeader& table) { return table.routineCount == 1; }

// Copies the string, and then tells the caller that nothing came of it.
inline host::Error copyAndDecline(const host::CountedString& from, host::CountedString& to) {
  to = from;
  return host::kHostDeclined;
}

inline void doNothing() {}
constexpr bool alwaysFalse() { return false; }

}  // namespace hostutil
