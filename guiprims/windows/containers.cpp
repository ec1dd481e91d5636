// The windows that hold others, which Lisp is handed as parents for them, and notebook pages.

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>

#include "guiprims/families.h"
#include "guiprims/toolkit/arguments.h"
#include "guiprims/toolkit/deferral.h"
#include "guiprims/toolkit/destruction.h"
#include "guiprims/toolkit/numbers.h"
#include "guiprims/toolkit/placement.h"
#include "guiprims/windows/grid.h"
#include "guiprims/windows/html_window.h"

namespace gui {
namespace {

constexpr int32_t kDefaultScrollStep = 10;

// The window is returned whatever the status is: one that could not be placed still exists as a
// child of its parent.
void placeAndReturn(Args& options, std::string_view tag, wxWindow& window, int id) {
  const Status status = wxlhPlaceWindow(options, window, id);
  lhReturnValues(wrap(tag, &window), status);
}

// (wx-add-panel parent id [orientation [style [width height]]] option...) => panel status
void addPanel() {
  Args args;
  auto& parent = objectArg<wxWindow>(args);
  const int id = args.fixnum();
  const wxOrientation direction = orientation(leadingFixnumOr(args, wxVERTICAL));
  const Style style = windowStyle(leadingFixnumOr(args, wxTAB_TRAVERSAL));
  const wxSize size = optionalSizeArgs(args);
  auto& panel = createWindow<wxPanel>(&parent, id, wxDefaultPosition, size, style);
  // `readOptions` takes the parent's sizer as the default target. Without this one, children
  // placed in the panel would need a SIZER option or fail with `kNoSizer`.
  panel.SetSizer(new wxBoxSizer(direction));
  placeAndReturn(args, "wxPanel", panel, id);
}

// (wx-add-scrolled-window parent id [orientation [style [step]]] option...) => window status
void addScrolledWindow() {
  Args args;
  auto& parent = objectArg<wxWindow>(args);
  const int id = args.fixnum();
  const wxOrientation direction = orientation(leadingFixnumOr(args, wxVERTICAL));
  // `wxVSCROLL` is the top bit of 32, so the cast makes it a negative `int32_t`.
  const Style style = windowStyle(leadingFixnumOr(args, static_cast<int32_t>(wxVSCROLL)));
  // A negative step becomes 0, which means no scrolling.
  const int step = std::max(leadingFixnumOr(args, kDefaultScrollStep), 0);
  auto& window =
      createWindow<wxScrolledWindow>(&parent, id, wxDefaultPosition, wxDefaultSize, style);
  window.SetSizer(new wxBoxSizer(direction));
  // A direction scrolls only if the style asks for it: the defaults give 0 across and 10 down.
  window.SetScrollRate(style & wxHSCROLL ? step : 0, style & wxVSCROLL ? step : 0);
  placeAndReturn(args, "wxScrolledWindow", window, id);
}

// (wx-add-grid parent id rows columns [selection-mode [width height]] option...) => grid status
void addGrid() {
  Args args;
  auto& parent = objectArg<wxWindow>(args);
  const int id = args.fixnum();
  const int rows = args.fixnum();
  const int columns = args.fixnum();
  const int mode = leadingFixnumOr(args, wxGrid::wxGridSelectCells);
  const wxSize size = optionalSizeArgs(args);
  placeAndReturn(args, "wxGrid", createWindow<Grid>(&parent, id, size, rows, columns, mode), id);
}

// (wx-add-notebook parent id option...) => notebook status
void addNotebook() {
  Args args;
  auto& parent = objectArg<wxWindow>(args);
  const int id = args.fixnum();
  placeAndReturn(args, "wxNotebook", createWindow<wxNotebook>(&parent, id), id);
}

// (wx-add-html-win parent id link-closure [location] option...) => window status
void addHtmlWindow() {
  Args args;
  auto& parent = objectArg<wxWindow>(args);
  const int id = args.fixnum();
  const lhRef onLink = args.any();
  std::optional<wxString> location;
  // A string here can only be the location, because an option starts with a symbol.
  if (args.more() && isString(args.peek())) location = textArg(args);
  auto& window = createWindow<wxlhHtmlWindow>(&parent, id, onLink);
  // Placed before the page is loaded, so all arguments have been read by the time events can run.
  // The status tells of the placement alone; a page that fails to load is not reported.
  const Status status = wxlhPlaceWindow(args, window, id);
  // Reading from a server lets events run.
  const HandlerScope scope;
  if (location) window.LoadPage(*location);
  lhReturnValues(wrap("wxlhHtmlWindow", &window), status);
}

// Taking any `wxObject` first makes an object of another class come out as null, like a null
// pointer, so that callers can answer with a failure result. A stale pointer is still an
// "incorrect type".
wxNotebook* notebookOrNullArg(Args& args) {
  return dynamic_cast<wxNotebook*>(objectOrNullArg<wxObject>(args));
}

bool hasPage(const wxNotebook& notebook, int index) {
  // The test for a negative index is needed because `cmp_less` compares by value, and -1 is less
  // than any count. With three pages, 0 to 2 pass.
  return index >= 0 && std::cmp_less(index, notebook.GetPageCount());
}

// (wx-nb-delete-page notebook index) => deleted status
void deletePage() {
  Args args;
  wxNotebook* const notebook = notebookOrNullArg(args);
  const int index = args.fixnum();
  args.end();
  if (!notebook) return lhReturnValues(kNil, Status::kNotNotebook);
  // Settled before the deletion, which changes the page count. An index out of range is no
  // failure: the answer is NIL with `kOk`.
  const bool exists = hasPage(*notebook, index);
  if (exists) destroyWindow(*notebook->GetPage(index));
  lhReturnValues(oneOrNil(exists), Status::kOk);
}

// (wx-nb-delete-all-pages notebook) => deleted status
void deleteAllPages() {
  Args args;
  wxNotebook* const notebook = notebookOrNullArg(args);
  args.end();
  if (!notebook) return lhReturnValues(kNil, Status::kNotNotebook);
  // Goes from the last page to the first and asks for the count anew each time. The loop relies on
  // `destroyWindow` taking the page out of the notebook at once; if the deletion were put off, the
  // count would not fall and the loop would not end.
  while (const size_t count = notebook->GetPageCount()) {
    destroyWindow(*notebook->GetPage(count - 1));
  }
  // The answer is 1 even if there were no pages.
  lhReturnValues(oneOrNil(true), Status::kOk);
}

// (wx-nb-get-page-count notebook)
lhRef pageCount() {
  Args args;
  const wxNotebook* const notebook = notebookOrNullArg(args);
  args.end();
  // -1 stands for "not a notebook", since 0 is the count of an empty one.
  return notebook ? toLisp(notebook->GetPageCount()) : toLisp(-1);
}

// (wx-nb-get-page-text notebook index) => title status
void pageText() {
  Args args;
  const wxNotebook* const notebook = notebookOrNullArg(args);
  const int index = args.fixnum();
  args.end();
  if (!notebook) return lhReturnValues(kNil, Status::kNotNotebook);
  // An index out of range gives an empty title with `kOk`, which Lisp cannot tell from a page
  // without a title.
  const wxString title = hasPage(*notebook, index) ? notebook->GetPageText(index) : wxString();
  lhReturnValues(lispString(title), Status::kOk);
}

// The table takes two kinds of function: those that return `void` hand over their values through
// `lhReturnValues`, while `pageCount` returns its single value.
constexpr lhPrimitive kPrimitives[] = {
    {"WX-ADD-PANEL", addPanel},
    {"WX-ADD-SCROLLED-WINDOW", addScrolledWindow},
    {"WX-ADD-GRID", addGrid},
    {"WX-ADD-NOTEBOOK", addNotebook},
    {"WX-ADD-HTML-WIN", addHtmlWindow},
    {"WX-NB-DELETE-PAGE", deletePage},
    {"WX-NB-DELETE-ALL-PAGES", deleteAllPages},
    {"WX-NB-GET-PAGE-COUNT", pageCount},
    {"WX-NB-GET-PAGE-TEXT", pageText},
};

}  // namespace

// `constinit` has the table filled in at compile time, so it can be used during the start-up of
// other static objects.
constinit const lhPrimitiveTable kContainerPrimitives = kPrimitives;

}  // namespace gui
