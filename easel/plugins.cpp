#include "easel/plugins.h"

#include "platform/os/files.h"
#include "platform/os/locations.h"

namespace easel {

std::string installedPlugin(const std::string& fileName) {
  const std::string program = os::programPath();
  return program.substr(0, program.rfind(os::directorySeparator()) + 1) + fileName;
}

os::Library loadPlugin(const std::string& path) {
  std::string whyNot;
  if (const auto library = os::Library::load(path, &whyNot)) return *library;
  throw std::runtime_error("cannot load the plug-in: " + whyNot);
}

}  // namespace easel
