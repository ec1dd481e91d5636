/*
 * Text is taken to be UTF-8 whatever the locale says.
 */
#include "platform/os/encoding.h"

namespace os {

TextEncoding textEncoding() { return TextEncoding::kUtf8; }

}  // namespace os
