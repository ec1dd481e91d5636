#include "platform/os/library.h"

#include <windows.h>

#include <algorithm>
#include <system_error>

namespace os {

std::optional<Library> Library::load(const std::string& path, std::string* whyNot) {
  // The loader, unlike the rest of the system, is not promised to understand '/'.
  std::string native = path;
  std::replace(native.begin(), native.end(), '/', '\\');
  if (const HMODULE module = LoadLibraryA(native.c_str())) return Library(module);
  const auto error = static_cast<int>(GetLastError());
  if (whyNot) *whyNot = path + ": " + std::system_category().message(error);
  return std::nullopt;
}

void* Library::findAddress(const char* name) const {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

}  // namespace os
