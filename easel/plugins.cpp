/*
 * Finds a plug-in beside the running program, loads it, and looks up the entry for a menu command
 * in its property lists.
 */
#include "easel/plugins.h"

#include "easel/property_list.h"
#include "platform/os/files.h"
#include "platform/os/locations.h"

namespace easel {

std::string installedPlugin(const std::string& fileName) {
  const std::string program = os::programPath();
  // Keeps the separator. Without one, rfind gives npos, and npos + 1 is 0, so the bare file name
  // remains.
  return program.substr(0, program.rfind(os::directorySeparator()) + 1) + fileName;
}

os::Library loadPlugin(const std::string& path) {
  std::string whyNot;
  if (const auto library = os::Library::load(path, &whyNot)) return *library;
  throw std::runtime_error("cannot load the plug-in: " + whyNot);
}

std::string entryName(const std::string& path, const Command& command) {
  const auto lists = loadPlugin(path).resources(PropertyList::kResourceType);
  if (!lists) return command.usualEntry;
  for (const std::string_view bytes : *lists) {
    if (const PropertyList list(bytes); list.name() == command.name) return list.entryName();
  }
  throw std::runtime_error(path + " has no command " + command.name);
}

}  // namespace easel
