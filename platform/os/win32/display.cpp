#include "platform/os/display.h"

namespace os {

bool hasDisplay() { return true; }

}  // namespace os
