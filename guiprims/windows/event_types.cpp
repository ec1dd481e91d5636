#include "guiprims/windows/event_types.h"

#include <wx/grid.h>
#include <wx/textctrl.h>

namespace gui {
namespace {

// The toolkit no longer has this type. Its number follows all that the toolkit gave out at load.
wxEventType drawItemType() {
  static const wxEventType type = wxNewEventType();
  return type;
}

}  // namespace

std::span<const EventType> eventTypes() {
  static const EventType types[] = {
      {"MOUSE_LEFT_UP", wxEVT_LEFT_UP, wxCLASSINFO(wxMouseEvent)},
      {"MOUSE_LEFT_DOWN", wxEVT_LEFT_DOWN, wxCLASSINFO(wxMouseEvent)},
      {"MOUSE_RIGHT_UP", wxEVT_RIGHT_UP, wxCLASSINFO(wxMouseEvent)},
      {"MOUSE_RIGHT_DOWN", wxEVT_RIGHT_DOWN, wxCLASSINFO(wxMouseEvent)},
      {"BUTTON_CLICKED", wxEVT_BUTTON, wxCLASSINFO(wxCommandEvent)},
      {"CHECKBOX_CLICKED", wxEVT_CHECKBOX, wxCLASSINFO(wxCommandEvent)},
      {"CHOICE_SELECTED", wxEVT_CHOICE, wxCLASSINFO(wxCommandEvent)},
      {"RADIOBOX_SELECTED", wxEVT_RADIOBOX, wxCLASSINFO(wxCommandEvent)},
      {"RADIOBUTTON_SELECTED", wxEVT_RADIOBUTTON, wxCLASSINFO(wxCommandEvent)},
      {"SIZE", wxEVT_SIZE, wxCLASSINFO(wxSizeEvent)},
      {"MOVE", wxEVT_MOVE, wxCLASSINFO(wxMoveEvent)},
      {"INIT_DIALOG", wxEVT_INIT_DIALOG, wxCLASSINFO(wxInitDialogEvent)},
      {"CLOSE_WINDOW", wxEVT_CLOSE_WINDOW, wxCLASSINFO(wxCloseEvent)},
      {"ACTIVATE", wxEVT_ACTIVATE, wxCLASSINFO(wxActivateEvent)},
      {"IDLE", wxEVT_IDLE, wxCLASSINFO(wxIdleEvent)},
      {"SHOW", wxEVT_SHOW, wxCLASSINFO(wxShowEvent)},
      {"PAINT", wxEVT_PAINT, wxCLASSINFO(wxPaintEvent)},
      {"NC_PAINT", wxEVT_NC_PAINT, wxCLASSINFO(wxNcPaintEvent)},
      {"DRAW_ITEM", drawItemType(), wxCLASSINFO(wxCommandEvent)},
      {"CELL_LEFT_CLICK", wxEVT_GRID_CELL_LEFT_CLICK, wxCLASSINFO(wxGridEvent)},
      {"CELL_LEFT_DCLICK", wxEVT_GRID_CELL_LEFT_DCLICK, wxCLASSINFO(wxGridEvent)},
      {"LABEL_LEFT_CLICK", wxEVT_GRID_LABEL_LEFT_CLICK, wxCLASSINFO(wxGridEvent)},
      {"LABEL_LEFT_DCLICK", wxEVT_GRID_LABEL_LEFT_DCLICK, wxCLASSINFO(wxGridEvent)},
      {"CELL_CHANGE", wxEVT_GRID_CELL_CHANGED, wxCLASSINFO(wxGridEvent)},
      {"SELECT_CELL", wxEVT_GRID_SELECT_CELL, wxCLASSINFO(wxGridEvent)},
      {"TEXT_UPDATED", wxEVT_TEXT, wxCLASSINFO(wxCommandEvent)},
      {"TEXT_ENTER", wxEVT_TEXT_ENTER, wxCLASSINFO(wxCommandEvent)},
      {"TEXT_MAXLEN", wxEVT_TEXT_MAXLEN, wxCLASSINFO(wxCommandEvent)},
      {"TEXT_URL", wxEVT_TEXT_URL, wxCLASSINFO(wxTextUrlEvent)},
      {"SET_FOCUS", wxEVT_SET_FOCUS, wxCLASSINFO(wxFocusEvent)},
      {"KILL_FOCUS", wxEVT_KILL_FOCUS, wxCLASSINFO(wxFocusEvent)},
  };
  return types;
}

std::unique_ptr<wxEvent> makeEvent(wxEventType type) {
  for (const EventType& known : eventTypes()) {
    if (known.number != type) continue;
    std::unique_ptr<wxEvent> event(static_cast<wxEvent*>(known.eventClass->CreateObject()));
    if (event) event->SetEventType(type);
    return event;
  }
  if (type >= wxEVT_FIRST && type < drawItemType()) return nullptr;
  return std::make_unique<wxCommandEvent>(type);
}

}  // namespace gui
