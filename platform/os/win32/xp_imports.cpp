// The toolchain's thread library, which the runtime and so both plug-ins are linked with, imports
// GetTickCount64 from kernel32. Windows XP has none, and would load neither plug-in. The linker
// takes the pointer defined here for that import, and asks kernel32 for nothing: it finds the
// system's own at the first call, or widens the 32-bit count where the system lacks it.
//
// Only the 32-bit plug-ins are linked with this file, each as an object of its own, since the
// linker looks for the pointer in no archive that it has passed already.

#include <windows.h>

#include <atomic>

#include "platform/os/win32/widened_count.h"

namespace {

using TickCount64 = ULONGLONG(WINAPI*)();

ULONGLONG WINAPI widenedTickCount() noexcept {
  static std::atomic<ULONGLONG> latest{0};
  ULONGLONG seen = latest.load();
  for (;;) {
    const ULONGLONG now = os::widenedCount(seen, GetTickCount());
    if (now == seen || latest.compare_exchange_weak(seen, now)) return now;
  }
}

// No lock, no guard of a static: the thread library may call this from inside its own.
ULONGLONG WINAPI tickCount64() noexcept {
  static std::atomic<TickCount64> chosen{nullptr};
  TickCount64 count = chosen.load();
  if (!count) {
    const FARPROC own = GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetTickCount64");
    count = own ? reinterpret_cast<TickCount64>(reinterpret_cast<void*>(own)) : widenedTickCount;
    chosen.store(count);
  }
  return count();
}

}  // namespace

extern "C" {
extern const TickCount64 importOfGetTickCount64 __asm__("__imp__GetTickCount64@0");
const TickCount64 importOfGetTickCount64 = tickCount64;
}
