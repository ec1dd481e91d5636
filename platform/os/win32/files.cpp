#include "platform/os/files.h"

#include <windows.h>

namespace os {

char directorySeparator() { return '\\'; }

bool moveFile(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace os
