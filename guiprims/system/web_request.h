// A request for a resource on the web, sent as the toolkit's client sends it, with the head of the
// reply read here: the toolkit's own reader takes a status or header line, and a head, of any
// length, and its writer waits in the system for a server that reads nothing, for ever.
#pragma once

#include <wx/protocol/http.h>
#include <wx/url.h>

#include <cstdint>
#include <optional>
#include <string>

#include "guiprims/system/streams.h"

namespace gui {

class WebRequest final : public wxHTTP {
 public:
  // Connects, asks for the location with GET and reads the reply up to its body. False if the
  // server cannot be reached, refuses, breaks off, takes none of the request or falls silent for
  // the socket's time-out, takes longer than that over the head, sends a head longer than
  // `longestServerReply`, or announces a size that is not one, or sizes that differ. The body is
  // then read from the socket.
  bool get(const wxURL& location);

  // The size that the reply announces, if it announces one.
  std::optional<uint64_t> announcedSize() const;

 private:
  std::string request(const wxString& path) const;
  bool readHead();
  bool readAnnouncedSize();
  std::optional<std::string> readLine(size_t& budget, const Deadline& deadline);

  std::optional<uint64_t> announced_;
};

}  // namespace gui
