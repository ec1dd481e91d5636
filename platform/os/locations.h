// Places on the user's machine that are known without asking.
#pragma once

#include <string>

namespace os {

// Both end with the separator. Where there is no Windows, both are $EASEL_HOME, or else the user's
// configuration folder.
std::string windowsDirectory();
std::string systemDriveRoot();

// The full path of the running program. Empty if the system does not tell.
std::string programPath();

}  // namespace os
