// The programs that the system associates with file extensions.
#pragma once

#include <wx/string.h>

namespace gui {

// Starts the program without waiting for it. The path is one argument, whatever is in it. False if
// there is no such program or it cannot be started.
bool openWithAssociatedProgram(const wxString& path, const wxString& extension);

}  // namespace gui
