// The classes by which the host's windows are known.
#pragma once

namespace os {

constexpr const char* kHostWindowClass = "Photoshop";

// The names of the other two kinds contain these.
constexpr const char* kPaletteWindowClass = "PSFloatC";
constexpr const char* kViewWindowClass = "PSViewC";

}  // namespace os
