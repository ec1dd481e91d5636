// Taking all that a toolkit stream has to give, whatever size it announces.
#pragma once

#include <wx/file.h>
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

}  // namespace gui
