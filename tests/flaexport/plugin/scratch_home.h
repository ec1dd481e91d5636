#pragma once

#include <cstdio>

#include "platform/os/environment.h"
#include "platform/os/locations.h"
#include "tests/support/scratch_folder.h"

// A scratch folder, and neither preferences nor a log to start with. Where there is no Windows, the
// folder also stands for the Windows directory and for the root of its drive.
class ScratchHome : public ScratchFolder {
 public:
  ScratchHome() {
    os::setEnvironmentVariable("EASEL_HOME", path());
    removeFiles();
  }
  ~ScratchHome() {
    removeFiles();
    os::setEnvironmentVariable("EASEL_HOME", "");
  }

  std::string prefsPath() const { return os::windowsDirectory() + "KESTROW Prefs_P.PRF"; }
  std::string logPath() const { return os::systemDriveRoot() + "kestrowlog.txt"; }

 private:
  void removeFiles() const {
    for (const std::string& file : {prefsPath(), logPath()}) std::remove(file.c_str());
  }
};
