// A swatch: a small panel that shows its background colour and calls a closure when clicked.
#pragma once

#include <wx/panel.h>

#include "guiprims/toolkit/callback.h"

namespace gui {

class chit final : public wxPanel {
 public:
  chit(wxWindow* parent, int id, lhRef onClick);

 private:
  void OnLeftUp(wxMouseEvent& event);

  wxlhCallback callback_;

  wxDECLARE_CLASS(chit);
};

}  // namespace gui
