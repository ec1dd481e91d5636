#include "platform/os/library.h"

#include <windows.h>

#include <algorithm>
#include <system_error>

#include "platform/os/win32/resource_bytes.h"

namespace os {
namespace {

BOOL CALLBACK collectResource(HMODULE module, const char* type, char* name,
                              LONG_PTR found) noexcept {
  reinterpret_cast<std::vector<std::string_view>*>(found)->push_back(
      resourceBytes(module, type, name));
  return TRUE;
}

}  // namespace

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

std::optional<std::vector<std::string_view>> Library::resources(const char* type) const {
  std::vector<std::string_view> found;
  EnumResourceNamesA(static_cast<HMODULE>(handle_), type, collectResource,
                     reinterpret_cast<LONG_PTR>(&found));
  return found;
}

}  // namespace os
