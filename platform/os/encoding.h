// How the system reads text that is given as bytes.
#pragma once

namespace os {

enum class TextEncoding { kUtf8, kAnsiCodePage };

TextEncoding textEncoding();

}  // namespace os
