// Connecting closures to events, posting events, and reading them.

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/grid.h>
#include <wx/recguard.h>

#include "guiprims/families.h"
#include "guiprims/toolkit/arguments.h"
#include "guiprims/toolkit/callback.h"
#include "guiprims/toolkit/results.h"
#include "guiprims/windows/event_types.h"
#include "lisp/memory/table.h"

namespace gui {
namespace {

constexpr int32_t kConstantBuckets = 34;

// (wx-get-event-constants)
lhRef eventConstants() {
  Args().end();
  lhCollectGarbage();
  const Root table = lhNewTable(kConstantBuckets);
  for (const EventType& type : eventTypes()) {
    const Root name = lhNewStringFromText(type.name);
    lhTablePut(table, name, lhNewFixnum(type.number));
  }
  return table;
}

// window id type
struct Address {
  wxWindow* target;
  int id;
  wxEventType type;
};

Address addressArgs(Args& args) {
  auto* const window = objectOrNullArg<wxWindow>(args);
  const int id = args.fixnum();
  return {id > 0 ? findWindow(window, id) : window, id, args.fixnum()};
}

// (wx-connect window id type closure)
lhRef connect() {
  Args args;
  const auto [target, id, type] = addressArgs(args);
  const lhRef closure = args.closure();
  args.end();
  if (!target) return toLisp(Status::kNoWindow);
  connectClosure(*target, id, type, closure);
  return toLisp(Status::kOk);
}

// (wx-disconnect window id type)
lhRef disconnect() {
  Args args;
  const auto [target, id, type] = addressArgs(args);
  args.end();
  if (!target) return toLisp(Status::kNoWindow);
  return toLisp(disconnectClosure(*target, id, type) ? Status::kOk : Status::kRefused);
}

void post(wxWindow& target, int id, wxEventType type) {
  // Handlers may only draw while the system itself is asking for it.
  if (type == wxEVT_PAINT) return target.Refresh();
  std::unique_ptr<wxEvent> event = makeEvent(type);
  if (!event) return;
  event->SetId(id);
  if (auto* const resize = dynamic_cast<wxSizeEvent*>(event.get())) {
    resize->SetSize(target.GetSize());
  }
  target.GetEventHandler()->QueueEvent(event.release());
}

// (wx-add-pending-event window id type)
void addPendingEvent() {
  Args args;
  const auto [target, id, type] = addressArgs(args);
  args.end();
  if (target) post(*target, id, type);
  lhReturnValues();
}

// (wx-yield): inside another yield it does nothing.
void yield() {
  Args().end();
  static wxRecursionGuardFlag yielding;
  if (const wxRecursionGuard guard(yielding); !guard.IsInside()) {
    // On Windows no message is dispatched without a loop, as before the main dialog's has begun.
    const wxEventLoopGuarantor loop;
    wxTheApp->Yield(true);
  }
  lhReturnValues();
}

template <typename Event>
Event* onlyEventArg() {
  return dynamic_cast<Event*>(findObject(onlyArg(&Args::foreignPtr), Absent::kIfNull));
}

// (wx-evt-skip event)
lhRef skip() {
  auto* const event = onlyEventArg<wxEvent>();
  if (event) event->Skip();
  return toLisp(event ? Status::kOk : Status::kUnhandledClass);
}

// (wx-evt-... event) => value status
template <typename Event, lhRef (*Read)(Event&)>
void accessor() {
  auto* const event = onlyEventArg<Event>();
  if (!event) return lhReturnValues(kNil, Status::kUnhandledClass);
  lhReturnValues(Read(*event), Status::kOk);
}

lhRef string(wxCommandEvent& event) { return lispString(event.GetString()); }
lhRef selection(wxCommandEvent& event) { return toLisp(event.GetSelection()); }
lhRef isChecked(wxCommandEvent& event) { return oneOrNil(event.IsChecked()); }
lhRef isSelection(wxCommandEvent& event) { return oneOrNil(event.IsSelection()); }
lhRef isActive(wxActivateEvent& event) { return oneOrNil(event.GetActive()); }
lhRef size(wxSizeEvent& event) { return lhList(event.GetSize().x, event.GetSize().y); }
lhRef eventObject(wxEvent& event) { return wrap("wxObject", event.GetEventObject()); }
lhRef rowAndColumn(wxGridEvent& event) { return lhList(event.GetRow(), event.GetCol()); }
lhRef metaKeys(wxMouseEvent& event) {
  return lhList(oneOrNil(event.ShiftDown()), oneOrNil(event.AltDown()),
                oneOrNil(event.ControlDown()), oneOrNil(event.MetaDown()));
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-GET-EVENT-CONSTANTS", eventConstants},
    {"WX-ADD-PENDING-EVENT", addPendingEvent},
    {"WX-CONNECT", connect},
    {"WX-DISCONNECT", disconnect},
    {"WX-EVT-GET-STRING", accessor<wxCommandEvent, string>},
    {"WX-EVT-GET-SELECTION", accessor<wxCommandEvent, selection>},
    {"WX-EVT-GET-SIZE", accessor<wxSizeEvent, size>},
    {"WX-EVT-GET-EVENT-OBJECT", accessor<wxEvent, eventObject>},
    {"WX-EVT-IS-CHECKED", accessor<wxCommandEvent, isChecked>},
    {"WX-EVT-IS-SELECTION", accessor<wxCommandEvent, isSelection>},
    {"WX-EVT-IS-ACTIVE", accessor<wxActivateEvent, isActive>},
    {"WX-EVT-GET-META-KEYS", accessor<wxMouseEvent, metaKeys>},
    {"WX-EVT-SKIP", skip},
    {"WX-EVT-GET-ROW-AND-COL", accessor<wxGridEvent, rowAndColumn>},
    {"WX-YIELD", yield},
};

}  // namespace

constinit const lhPrimitiveTable kEventPrimitives = kPrimitives;

}  // namespace gui
