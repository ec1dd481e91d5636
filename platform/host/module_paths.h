// Where the host says that the plug-in and the host itself are.
#pragma once

#include <string>

#include "platform/host/basic_suite.h"

namespace host {

// Full paths. Each is empty if the host gives none, or one too long to be had whole.
std::string getPluginFilePath(PluginRef plugin);
std::string getPluginPath();
std::string getHostAppPath();

}  // namespace host
