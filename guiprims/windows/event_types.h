// The event types that Lisp knows by name. The toolkit numbers them when it is loaded.
#pragma once

#include <wx/event.h>

#include <memory>
#include <span>

namespace gui {

struct EventType {
  const char* name;
  wxEventType number;
  const wxClassInfo* eventClass;
};

std::span<const EventType> eventTypes();

// An event of the class that handlers of the type take for granted; a command event if the number
// is the program's own. Null for the toolkit's other types, whose classes are not known here.
std::unique_ptr<wxEvent> makeEvent(wxEventType type);

}  // namespace gui
