// `easel open`: a document, and Loomhall called from the menu.
#pragma once

#include <string>

#include "easel/host/host.h"

namespace easel {

// Each path may be empty.
struct OpenRequest {
  std::string documentPath;
  std::string eventLogPath;
  std::string scriptPath;
  bool tools = false;
};

// True if the plug-in reported no failure and the script, if any, ran to its end.
bool runOpen(const OpenRequest& request);

// Loads the plug-in at `host.pluginPath`, and chooses one of its two commands from the menu.
host::SuiteError chooseCommand(Host& host, bool tools);

}  // namespace easel
