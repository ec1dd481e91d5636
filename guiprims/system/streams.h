// Taking all that a toolkit stream has to give, whatever size it announces.
#pragma once

#include <wx/file.h>
#include <wx/socket.h>
#include <wx/stream.h>

#include <functional>
#include <string>
#include <string_view>

namespace gui {

// Takes bytes as they arrive, and answers whether it could.
using Sink = std::function<bool(std::string_view bytes)>;

Sink appendTo(std::string& text);
Sink writeTo(wxFile& file);

// False if the sink failed. Whether the stream ended or broke is for the caller to ask it.
bool drain(wxInputStream& stream, const Sink& take);

// The same of a stream from a socket, but false also once its server has left it without a word
// for the socket's time-out. A socket that blocks in the system would wait for ever.
bool drain(wxSocketBase& socket, wxInputStream& stream, const Sink& take);

}  // namespace gui
