#pragma once

namespace os {

// Whether windows can be shown. It can be asked before the toolkit is started.
bool hasDisplay();

}  // namespace os
