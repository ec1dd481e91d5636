// A request for a resource on the web, sent as the toolkit's client sends it, with the head of the
// reply read here: the toolkit's own reader takes a status or header line, and a head, of any
// length.
#pragma once

#include <wx/protocol/http.h>
#include <wx/url.h>

#include <cstdint>
#include <optional>
#include <string>

namespace gui {

class WebRequest final : public wxHTTP {
 public:
  // Connects, asks for the location with GET and reads the reply up to its body. False if the
  // server cannot be reached, refuses, breaks off, falls silent for the socket's time-out, or sends
  // a head longer than `longestServerReply`. The body is then read from the socket.
  bool get(const wxURL& location);

  // The size that the reply announces, as the toolkit's stream gives it: all ones for none.
  size_t announcedSize() const;

 private:
  bool readHead();
  std::optional<std::string> readLine(size_t& budget);
};

}  // namespace gui
