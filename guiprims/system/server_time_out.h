// How long the primitives that talk to servers wait for them.
#pragma once

namespace gui {

// Seconds that a server may leave a request or a transfer without a word, after which the
// primitive fails. Lisp has no say in this.
inline long serverTimeOut = 60;

}  // namespace gui
