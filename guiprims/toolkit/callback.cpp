/*
 * Binds Lisp closures to window events and calls them under protection. An event reaches
 * wxlhDispatchEvent, which finds the Connection in the event's user data and calls its closure if
 * it is still live. Each callback enters itself in one shared list, which disconnectClosure
 * searches from the end and releaseAllCallbacks walks. Disconnecting has two stages: the closure
 * is released at once, and the table entry is removed when the toolkit is idle and no HandlerScope
 * is active.
 */
#include "guiprims/toolkit/callback.h"

#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <array>
#include <vector>

#include "guiprims/toolkit/deferral.h"
#include "guiprims/toolkit/destruction.h"
#include "guiprims/toolkit/objects.h"
#include "lisp/embed/entries.h"
#include "lisp/ports/host_hooks.h"

namespace gui {
namespace {

std::vector<wxlhCallback*> callbacks;  // the latest last

void wxlhDispatchEvent(wxEvent& event) {
  // The cast holds because bind passes the Connection itself as the user data.
  wxlhCallClosureWithEvent(static_cast<wxlhCallback&>(*event.GetEventUserData()), event);
}

// The user data of an entry in a window's event table, which owns it.
class Connection final : public wxlhCallback, public wxTrackable {
 public:
  Connection(wxWindow& window, int id, wxEventType type, lhRef closure)
      : wxlhCallback(window, closure), id_(id), type_(type) {}

  // Asking isLive passes over connections that are released but not yet unbound, so two
  // disconnections in a row remove two different connections.
  bool matches(const wxWindow& window, int id, wxEventType type) const {
    return &window == &window_ && id == id_ && type == type_ && isLive();
  }

  void bind() { window_.Bind(type_, wxlhDispatchEvent, id_, wxID_ANY, this); }
  // Deletes this object.
  void unbind() { window_.Unbind(type_, wxlhDispatchEvent, id_, wxID_ANY, this); }

 private:
  int id_;
  wxEventTypeTag<wxEvent> type_;
};

// The toolkit may be walking the table that holds the entry.
void unbindWhenSafe(Connection& connection) {
  // The reference is weak because the window may be deleted before the next idle time, and its
  // event table deletes the connection with it. The attempt then finds null and is finished.
  retryWhenIdle([reference = wxWeakRef<Connection>(&connection)] {
    if (HandlerScope::isActive()) return false;
    if (reference) reference->unbind();
    return true;
  });
}

}  // namespace

wxlhCallback::wxlhCallback(wxWindow& window, lhRef closure) : window_(window), closure_(closure) {
  callbacks.push_back(this);
}

wxlhCallback::~wxlhCallback() { std::erase(callbacks, this); }

bool wxlhCallback::isLive() const { return closure_ != kNil && !isGone(window_); }

std::optional<int32_t> wxlhCallback::call(std::string_view tag,
                                          const wxObject& object) const noexcept {
  try {
    // The scope keeps windows and connections from being deleted under the running closure. The
    // loan must come before wrap, which would give an event without an entry the number 0, a null
    // pointer.
    const HandlerScope scope;
    const Loan loan(&object);
    const lhRef argument = wrap(tag, &object);
    std::array<lhRef, 1> values{};
    std::optional<int32_t> answer;
    if (lhInvokeProcedure(values, closure_, {argument}) > 0 && isFixnum(values[0])) {
      answer = fixnumValue(values[0]);
    }
    lhHostFlushConsoleOutput();
    return answer;
  } catch (...) {
    // Memory ran out before or after the protected call. The toolkit's frames cannot be unwound.
    return std::nullopt;
  }
}

void wxlhCallClosureWithEvent(const wxlhCallback& callback, wxEvent& event) {
  if (callback.isLive()) {
    callback.call("wxEvent", event);
  } else {
    event.Skip();
  }
}

void connectClosure(wxWindow& window, int id, wxEventType type, lhRef closure) {
  // A text field without this style sends no such event.
  if (type == wxEVT_TEXT_ENTER && dynamic_cast<wxTextCtrl*>(&window)) {
    window.SetWindowStyleFlag(window.GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
  }
  (new Connection(window, id, type, closure))->bind();
}

bool disconnectClosure(wxWindow& window, int id, wxEventType type) {
  for (auto callback = callbacks.rbegin(); callback != callbacks.rend(); ++callback) {
    auto* const connection = dynamic_cast<Connection*>(*callback);
    if (connection && connection->matches(window, id, type)) {
      // Released first, so that an event arriving before the unbinding is skipped and goes on to
      // the next handler.
      connection->release();
      unbindWhenSafe(*connection);
      return true;
    }
  }
  return false;
}

void releaseAllCallbacks() {
  // The entries stay in their windows' tables, and their events are skipped from now on.
  for (wxlhCallback* const callback : callbacks) callback->release();
}

}  // namespace gui
