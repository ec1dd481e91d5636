#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <stdexcept>

#include "platform/os/files.h"

namespace fs = std::filesystem;

std::string ScratchFolder::write(std::string_view name, std::string_view bytes) const {
  std::string file = path(name);
  fs::create_directories(fs::path(file).parent_path());
  if (!os::writeFile(file, bytes)) throw std::runtime_error("cannot write " + file);
  return file;
}

std::string ScratchFolder::nestedFolder(size_t length) const {
  // Short enough for every system's limit on a name.
  constexpr size_t kLongestName = 200;
  std::string folder = path();
  if (length < folder.size() + 2) throw std::invalid_argument("the scratch folder is longer");
  while (folder.size() < length) {
    // A separator and a name of one character at least are left for the next folder.
    const size_t left = length - folder.size() - 1;
    folder +=
        '/' + std::string(left <= kLongestName ? left : std::min(kLongestName, left - 2), 'd');
  }
  fs::create_directories(folder);
  return folder;
}
