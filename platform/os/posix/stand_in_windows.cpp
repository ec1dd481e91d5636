#include "platform/os/stand_in_windows.h"

namespace os {

StandInWindows::StandInWindows(const char* /*title*/) {}

}  // namespace os
