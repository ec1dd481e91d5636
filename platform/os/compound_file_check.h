// Telling whether a compound file is whole. It is apart from the writer so that a plug-in, which
// only writes them, links none of the system's reading of them.
#pragma once

#include <string>

namespace os {

// What reading a file back tells of a stream in it.
enum class StreamCheck {
  kWhole,     // a compound file that holds the stream, which can be read to its end
  kNotWhole,  // no compound file, no stream of that name, or one that ends before its size
  kUnread,    // the reader may not open the file to read it
  kNotPlain,  // a pipe, a device or a folder: not read, for its bytes may never end or come again
};

// As far as the file's own structure tells. Says nothing of what it finds, be it cut or not.
StreamCheck checkStream(const std::string& path, const std::string& name);

}  // namespace os
