// The process's environment, which the host and the plug-ins share.
#pragma once

#include <string>

namespace os {

// An empty value removes the variable.
void setEnvironmentVariable(const char* name, const std::string& value);

}  // namespace os
