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

// One of the commands that a plug-in adds to the host's menus.
struct Command {
  const char* name;
  const char* usualEntry;  // For a system whose libraries carry no property lists.
};
constexpr Command kExportCommand = {"KESTROW...", "PluginMain"};
constexpr Command kMainCommand = {"Tessaly 2", "PluginMain"};
constexpr Command kToolsCommand = {"Tessaly 2 Tools", "PluginMainTools"};

// The export that the plug-in's property list for the command names.
std::string entryName(const std::string& path, const Command& command);

template <typename Entry>
Entry* loadEntry(const std::string& path, const Command& command) {
  return loadEntry<Entry>(path, entryName(path, command).c_str());
}

}  // namespace easel
