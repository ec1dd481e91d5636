// Text between Lisp, whose strings are bytes, and the toolkit, whose strings are characters.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

#include "lisp/machine/args.h"

namespace gui {

// Bytes that are not valid in the system's encoding are read as Latin-1, so no text is lost.
wxString toToolkit(std::string_view bytes);
// A character that the system's encoding lacks becomes a question mark.
std::string fromToolkit(const wxString& text);

// A new Lisp string of the text before its first NUL.
lhRef lispString(const wxString& text);

// The next argument, a string, up to its first NUL.
inline wxString textArg(Args& args) { return toToolkit(args.text()); }

// A location as today's toolkit reads it. Lisp programs write file://C:/folder, where it would
// now take the drive for a server.
wxString toolkitLocation(wxString location);

}  // namespace gui
