/*
 * Sets a variable of this process; an empty value removes it.
 */
#include "platform/os/environment.h"

#include <stdlib.h>

namespace os {

void setEnvironmentVariable(const char* name, const std::string& value) {
  _putenv((name + ("=" + value)).c_str());
}

}  // namespace os
