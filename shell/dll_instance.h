// The plug-in's module, as the system knows it.
#pragma once

#include "platform/host/basic_suite.h"

namespace shell {

// Null until the system has told the plug-in of it.
inline void* dllInstance = nullptr;

// Given a plug-in reference, it first asks the host afresh.
void* getDllInstance(host::PluginRef plugin);

}  // namespace shell
