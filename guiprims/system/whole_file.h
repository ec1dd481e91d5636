// A user's file that a primitive writes whole, so that a write that fails part of the way costs
// nothing.
#pragma once

#include <optional>
#include <string>

#include "platform/os/files.h"

namespace gui {

// The new contents take the file's place only once they are whole. A device or a pipe has nothing
// to lose, and is written to.
class WholeFile {
 public:
  explicit WholeFile(const std::string& path);

  // Where the contents are written, from its start, as "wb" opens a file; null if it cannot be,
  // with the system's code for why.
  os::File open();

  // Puts them in the file's place, once what `open` gave has been closed.
  bool commit();

 private:
  std::string path_;
  std::optional<os::FileReplacement> replacement_;
};

}  // namespace gui
