/*
 * Sets a variable of this process, or removes it when the value is empty.
 */
#include "platform/os/environment.h"

#include <cstdlib>

namespace os {

void setEnvironmentVariable(const char* name, const std::string& value) {
  value.empty() ? unsetenv(name) : setenv(name, value.c_str(), /*overwrite=*/1);
}

}  // namespace os
