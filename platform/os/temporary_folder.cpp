/*
 * Draws random names under the system's temporary folder until one is new, then owns that folder
 * until destruction.
 */
#include "platform/os/temporary_folder.h"

#include <random>
#include "platform/os/native_path.h"

namespace os {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  std::random_device random;
  // A name already taken makes create_directory return false, and another is drawn; other failures
  // throw.
  do {
    path_ = fs::temp_directory_path() / ("loomhall-" + std::to_string(random()));
  } while (!fs::create_directory(path_));
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // A destructor must not throw, so a failed removal is passed over.
  fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::path() const { return nativeBytes(path_.generic_u8string()); }

}  // namespace os
