#pragma once

#include <string>

#include "platform/os/temporary_folder.h"

namespace easel {

// While it lives, the stand-in program loads this script once its dialog is up, and then closes the
// dialog. The plug-in knows nothing of it: the request goes by the environment, the answer by
// files.
class ScriptRun {
 public:
  explicit ScriptRun(const std::string& path);
  ~ScriptRun();
  ScriptRun(const ScriptRun&) = delete;
  ScriptRun& operator=(const ScriptRun&) = delete;

  // Whether the script ran to its end, and what reached the console meanwhile.
  bool finished() const;
  std::string console() const;

  // Prints the console's text, to standard error unless the script finished, and returns which.
  bool report() const;

 private:
  os::TemporaryFolder outcome_;
};

}  // namespace easel
