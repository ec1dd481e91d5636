// The OS- primitives: the host's own windows, the modifier keys, and opening a file.
#pragma once

namespace gui {

// For the end of a run: the numbers that Lisp has been given no longer name windows.
void forgetHostWindows();

}  // namespace gui
