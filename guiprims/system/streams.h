// Taking all that a toolkit stream has to give, whatever size it announces.
#pragma once

#include <wx/stream.h>

#include <functional>
#include <string>
#include <string_view>

namespace gui {

// Hands over the bytes as they arrive. False if `take` refused some; whether the stream ended or
// broke is for the caller to ask it.
bool drain(wxInputStream& stream, const std::function<bool(std::string_view)>& take);

std::string readToEnd(wxInputStream& stream);

}  // namespace gui
