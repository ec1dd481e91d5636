/*
 * Builds a raised panel of 20 by 20 that passes each release of the left button over it to the
 * closure in `callback_`.
 */
#include "guiprims/windows/chit.h"

#include <wx/sizer.h>

namespace gui {
namespace {

constexpr int kSide = 20;

}  // namespace

wxIMPLEMENT_CLASS(chit, wxPanel);

chit::chit(wxWindow* parent, int id, lhRef onClick)
    : wxPanel(parent, id, wxDefaultPosition, {kSide, kSide}, wxRAISED_BORDER | wxTAB_TRAVERSAL),
      callback_(*this, onClick) {
  // Gives children placed in the chit a sizer to go to by default.
  SetSizer(new wxBoxSizer(wxVERTICAL));
  Bind(wxEVT_LEFT_UP, &chit::OnLeftUp, this);
}

void chit::OnLeftUp(wxMouseEvent& event) { wxlhCallClosureWithEvent(callback_, event); }

}  // namespace gui
