// An HTML view whose links can be handled in Lisp.
#pragma once

#include <wx/html/htmlwin.h>

#include <optional>

#include "guiprims/toolkit/callback.h"

namespace gui {

class wxlhHtmlWindow final : public wxHtmlWindow {
 public:
  // With a closure, a link is followed only if the closure answers 0. Any other value is ignored.
  wxlhHtmlWindow(wxWindow* parent, int id, lhRef onLink);

  bool LoadPage(const wxString& location) override;
  void OnLinkClicked(const wxHtmlLinkInfo& link) override;

 private:
  std::optional<wxlhCallback> onLink_;
};

}  // namespace gui
