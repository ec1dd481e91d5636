#include "tests/support/scratch_folder.h"

#include <stdexcept>

#include "platform/os/files.h"

namespace fs = std::filesystem;

std::string ScratchFolder::write(std::string_view name, std::string_view bytes) const {
  std::string file = path(name);
  fs::create_directories(fs::path(file).parent_path());
  if (!os::writeFile(file, bytes)) throw std::runtime_error("cannot write " + file);
  return file;
}
