// Handing a file or an address to the program that the user has for it.
#pragma once

#include <string>

namespace os {

// Does not wait for the program. Returns whether it could be asked.
bool openWithShell(const std::string& fileOrAddress);

}  // namespace os
