// One run of the plug-in, from the host's menu to the closed dialog.
#pragma once

#include <memory>

#include "shell/lisp_host.h"

class wxWindow;

namespace shell {

// The host's top window as the toolkit sees it, or null. Deleting it leaves the window itself be.
using HostWindowAdopter = std::unique_ptr<wxWindow> (*)();

// Starts the toolkit, does the whole run, and shuts the toolkit down. The suites must be held. An
// exception that ended the run comes out of this call, having crossed no frame of the toolkit.
void runToolkit(Command command, HostWindowAdopter adoptHostWindow);

}  // namespace shell
