/*
 * Narrow text on Windows is in the system's ANSI code page.
 */
#include "platform/os/encoding.h"

namespace os {

TextEncoding textEncoding() { return TextEncoding::kAnsiCodePage; }

}  // namespace os
