// Telling whether a compound file is whole. It is apart from the writer so that a plug-in, which
// only writes them, links none of the system's reading of them.
#pragma once

#include <string>

namespace os {

// Whether the file is a compound file that holds a stream of that name, which can be read to its
// end: as far as the file's own structure tells, both are whole.
bool holdsWholeStream(const std::string& path, const std::string& name);

}  // namespace os
