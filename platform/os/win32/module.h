// The library or program that this code is linked into.
#pragma once

#include <windows.h>

// The linker's name for the start of the module, which is also its handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace os {

inline HMODULE thisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

}  // namespace os
