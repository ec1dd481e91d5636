/*
 * Loads shared libraries and looks up their symbols through the dynamic linker.
 */
#include "platform/os/library.h"

#include <dlfcn.h>

namespace os {

std::optional<Library> Library::load(const std::string& path, std::string* whyNot) {
  // RTLD_NOW makes an unresolved symbol fail the load here, not a later call.
  if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return Library(handle);
  if (whyNot) *whyNot = dlerror();
  return std::nullopt;
}

void* Library::findAddress(const char* name) const { return dlsym(handle_, name); }

std::optional<std::vector<std::string_view>> Library::resources(const char* /*type*/) const {
  return std::nullopt;
}

}  // namespace os
