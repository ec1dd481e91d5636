#include "platform/os/display.h"

#include <cstdlib>

#include "platform/os/library.h"

namespace os {

bool hasDisplay() {
  if (std::getenv("WAYLAND_DISPLAY")) return true;
  // Loaded only now, so that what needs no display does not need the library either.
  const std::optional<Library> x11 = Library::load("libX11.so.6");
  auto* openDisplay = x11 ? x11->find<void*(const char*)>("XOpenDisplay") : nullptr;
  // Kept open: a server with no other client would reset, and turn the toolkit away.
  static void* const connection = openDisplay ? openDisplay(nullptr) : nullptr;
  return connection != nullptr;
}

}  // namespace os
