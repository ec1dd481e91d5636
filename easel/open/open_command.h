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

}  // namespace easel
