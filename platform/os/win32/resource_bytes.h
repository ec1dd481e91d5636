// Reading a resource of any loaded module.
#pragma once

#include <windows.h>

#include <string_view>

namespace os {

// The type and the name may be numbers, as MAKEINTRESOURCE makes them. Empty if there is none.
inline std::string_view resourceBytes(HMODULE module, const char* type, const char* name) {
  const HRSRC resource = FindResourceA(module, name, type);
  const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
  if (!bytes) return {};
  return {static_cast<const char*>(bytes), SizeofResource(module, resource)};
}

}  // namespace os
