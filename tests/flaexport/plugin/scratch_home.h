#pragma once

#include <cstdlib>

#include "tests/support/scratch_folder.h"

// A scratch folder that stands for the Windows directory, and for the root of its drive.
class ScratchHome : public ScratchFolder {
 public:
  ScratchHome() { setenv("EASEL_HOME", path().c_str(), /*overwrite=*/1); }
  ~ScratchHome() { unsetenv("EASEL_HOME"); }

  std::string prefsPath() const { return path("KESTROW Prefs_P.PRF"); }
};
