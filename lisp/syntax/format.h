// Formatted output.
#pragma once

#include <span>

#include "lisp/memory/value.h"

// Writes the control string, with these directives: ~A displays the next value, ~S writes it, ~X
// shows it in hexadecimal if it is an integer, ~% is a newline, ~& a newline unless a line has just
// begun, ~~ a tilde, and a tilde at the end of a line skips the next line's indentation. An at sign
// and digits after the tilde change nothing. The values must stay reachable.
void lhFormat(lhRef port, lhRef control, std::span<const lhRef> values);
