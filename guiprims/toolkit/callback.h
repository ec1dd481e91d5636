// The one road from the toolkit into Lisp.
#pragma once

#include <wx/event.h>

#include <optional>
#include <string_view>

#include "lisp/memory/root.h"

namespace gui {

// Keeps a closure alive on behalf of a window.
class wxlhCallback : public wxObject {
 public:
  wxlhCallback(wxWindow& window, lhRef closure);
  ~wxlhCallback() override;

  // False once it has been released or its window is gone.
  bool isLive() const;
  void release() { closure_ = kNil; }

  // Calls the closure with a pointer to the object, good for that call only, and then flushes the
  // console. Answers the first value if that is an integer. An error has been reported by then.
  std::optional<int32_t> call(std::string_view tag, const wxObject& object) const noexcept;

 protected:
  wxWindow& window_;

 private:
  Root closure_;
};

// An event that finds the callback no longer live goes on to the next handler.
void wxlhCallClosureWithEvent(const wxlhCallback& callback, wxEvent& event);

// The latest connection is the first to see an event. An id of -1 matches events of any id.
void connectClosure(wxWindow& window, int id, wxEventType type, lhRef closure);
// Removes the latest connection with that id and type; false if there is none.
bool disconnectClosure(wxWindow& window, int id, wxEventType type);

// After this no closure connected so far is called again.
void releaseAllCallbacks();

}  // namespace gui
