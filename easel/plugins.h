// Finding and loading the plug-ins. Whatever fails throws a std::runtime_error for the user.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/os/library.h"

namespace easel {

// The plug-ins are installed beside easel.
std::string installedPlugin(const std::string& fileName);

os::Library loadPlugin(const std::string& path);

template <typename Entry>
Entry* loadEntry(const std::string& path, const char* name) {
  if (Entry* entry = loadPlugin(path).find<Entry>(name)) return entry;
  throw std::runtime_error(path + " has no entry " + name);
}

}  // namespace easel
