#include "guiprims/windows/html_window.h"

#include "guiprims/families.h"
#include "guiprims/toolkit/arguments.h"
#include "guiprims/toolkit/deferral.h"
#include "guiprims/toolkit/results.h"

namespace gui {

wxlhHtmlWindow::wxlhHtmlWindow(wxWindow* parent, int id, lhRef onLink) : wxHtmlWindow(parent, id) {
  if (isClosure(onLink)) onLink_.emplace(*this, onLink);
}

bool wxlhHtmlWindow::LoadPage(const wxString& location) {
  return wxHtmlWindow::LoadPage(toolkitLocation(location));
}

void wxlhHtmlWindow::OnLinkClicked(const wxHtmlLinkInfo& link) {
  const Loan click(link.GetEvent());
  if (!onLink_ || (onLink_->isLive() && onLink_->call("wxHtmlLinkInfo", link) == 0)) {
    // Not through the base class, which would also want the cell that the closure may have freed.
    LoadPage(link.GetHref());
  }
}

namespace {

// (wx-html-set-page window source), (wx-html-load-page window location)
template <bool (wxHtmlWindow::*Show)(const wxString&)>
lhRef showPage() {
  Args args;
  auto* const window = objectOrNullArg<wxHtmlWindow>(args);
  const wxString text = textArg(args);
  args.end();
  // Reading from a server lets events run.
  const HandlerScope scope;
  return oneOrZero(window && (window->*Show)(text));
}

// (wx-link-get-info link) => href target mouse-event
void linkGetInfo() {
  Args args;
  const auto& link = objectArg<wxHtmlLinkInfo>(args);
  args.end();
  const Root href = lispString(link.GetHref());
  const Root target = lispString(link.GetTarget());
  lhReturnValues(href, target, wrap("wxMouseEvent", link.GetEvent()));
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-HTML-SET-PAGE", showPage<&wxHtmlWindow::SetPage>},
    {"WX-HTML-LOAD-PAGE", showPage<&wxHtmlWindow::LoadPage>},
    {"WX-LINK-GET-INFO", linkGetInfo},
};

}  // namespace

constinit const lhPrimitiveTable kHtmlPrimitives = kPrimitives;

}  // namespace gui
