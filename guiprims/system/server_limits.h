// How long the primitives that talk to servers wait for them, and how much they take in one piece.
#pragma once

#include <cstddef>

namespace gui {

// Seconds that a server may leave a request or a transfer without a word, after which the
// primitive fails. Lisp has no say in this.
inline long serverTimeOut = 60;

// The longest line that a server may send in a reply or a header, its line break included. A
// longer one fails the connection, as a broken one does: no more than this is held for a line.
inline size_t longestServerLine = 100 * 1024;

}  // namespace gui
