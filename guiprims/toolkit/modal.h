// Modal runs of dialogs, whose result is any Lisp value.
#pragma once

#include "lisp/memory/value.h"

class wxDialog;
class wxWindow;

namespace gui {

// Use this in place of ShowModal for every dialog that Lisp can end or destroy. The answer is the
// value given to `endModal`, or else the toolkit's own code.
lhRef showModal(wxDialog& dialog);

// May be called before the dialog's loop has begun, and more than once: the first result counts.
// A dialog that is not in a modal run is hidden.
void endModal(wxDialog& dialog, lhRef result);

bool isInModalRun(const wxDialog& dialog);
// Whether deleting the window would delete a dialog whose `showModal` has not yet returned.
bool containsModalRun(const wxWindow& window);

}  // namespace gui
