/*
 * Deletes windows in steps, since the request may come from a handler of the window itself. A
 * child is marked in awaitingDeletion, hidden and taken out of its layout, then deleted at once if
 * possible; a top-level window is only hidden or has its modal run ended. What cannot be deleted
 * yet is tried again at idle time.
 */
#include "guiprims/toolkit/destruction.h"

#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <algorithm>
#include <list>

#include "guiprims/toolkit/deferral.h"
#include "guiprims/toolkit/modal.h"

namespace gui {
namespace {

using WindowRef = wxWeakRef<wxWindow>;

std::list<WindowRef> awaitingDeletion;

void markAsGone(wxWindow& window) {
  if (!isGone(window)) awaitingDeletion.emplace_back(&window);
}

void takeOutOfLayout(wxWindow& window) {
  if (auto* const notebook = dynamic_cast<wxNotebook*>(window.GetParent())) {
    const int page = notebook->FindPage(&window);
    if (page != wxNOT_FOUND) notebook->RemovePage(page);
  }
  if (wxSizer* const sizer = window.GetContainingSizer()) sizer->Detach(&window);
}

bool tryToDelete(const WindowRef& window) {
  if (window) {
    // Tested before marking, so a top-level window stays visible to Lisp until the modal runs in
    // it have returned.
    if (containsModalRun(*window)) return false;
    markAsGone(*window);
    if (HandlerScope::isActive()) return false;
    // Not Destroy, which would only queue a dialog once more.
    delete window.get();
  }
  // The deletion has cleared the references to the window and its descendants, and these empty
  // entries are swept out here.
  awaitingDeletion.remove_if([](const WindowRef& other) { return !other; });
  return true;
}

}  // namespace

void destroyWindow(wxWindow& window) {
  const WindowRef reference(&window);
  if (window.IsTopLevel()) {
    if (auto* const dialog = dynamic_cast<wxDialog*>(&window)) {
      endModal(*dialog, immediate(wxID_CANCEL));
    } else {
      window.Hide();
    }
  } else {
    // Marked before it is hidden, so that events sent by the steps below find its callbacks no
    // longer live.
    markAsGone(window);
    window.Hide();
    takeOutOfLayout(window);
    if (tryToDelete(reference)) return;
  }
  retryWhenIdle([reference] { return tryToDelete(reference); });
}

bool isGone(const wxWindow& window) {
  for (const wxWindow* outer = &window; outer; outer = outer->GetParent()) {
    const auto isOuter = [&](const WindowRef& other) { return other.get() == outer; };
    if (outer->IsBeingDeleted()) return true;
    if (std::any_of(awaitingDeletion.begin(), awaitingDeletion.end(), isOuter)) return true;
  }
  return false;
}

}  // namespace gui
