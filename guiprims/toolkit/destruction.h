// Destroying windows at Lisp's request, which may come from inside their own events.
#pragma once

class wxWindow;

namespace gui {

// A child window is gone at once, and leaves its sizer or notebook. A top-level window is hidden,
// and is gone when the toolkit is next idle and any modal run of it is over.
void destroyWindow(wxWindow& window);

// Whether the window, or one that it lies in, has been destroyed and only awaits deletion.
bool isGone(const wxWindow& window);

}  // namespace gui
