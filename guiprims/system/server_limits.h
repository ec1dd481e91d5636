// How long the primitives that talk to servers wait for them, and how much they take in one piece.
#pragma once

#include <cstddef>

namespace gui {

// Seconds that a server may leave a request or a transfer without a word, and that it may take in
// all over the head of a web reply or over an FTP reply, after which the primitive fails. Lisp has
// no say in this.
inline long serverTimeOut = 60;

// The longest head of a reply, its status and header lines together, that a web server may send,
// and the longest reply, of one line or more, that an FTP server may send, line breaks included. A
// longer one fails the connection, as a broken one does: no more than this is held for it.
inline size_t longestServerReply = 100 * 1024;

}  // namespace gui
