#pragma once

#include "platform/os/temporary_folder.h"

// An empty folder of a test's own.
class ScratchFolder : public os::TemporaryFolder {
 public:
  // Makes a file, and the folders that lead to it. Returns its path.
  std::string write(std::string_view name, std::string_view bytes) const;
  // Makes folders, each in the one before, until the last has a path of that many characters.
  // Returns its path.
  std::string nestedFolder(size_t length) const;
};
