/*
 * Reads the option tail of a creating primitive into a `Placement`, then adds the window or sizer
 * to a sizer, or the window to a notebook as a page. Both entry points fill in defaults, let
 * `readOptions` overwrite them in the order given, and call `addToSizer` only if it answers true.
 * The status travels in the same struct.
 */
#include "guiprims/toolkit/placement.h"

#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>

#include "guiprims/toolkit/arguments.h"
#include "guiprims/toolkit/callback.h"
#include "guiprims/toolkit/destruction.h"
#include "guiprims/toolkit/numbers.h"

namespace gui {
namespace {

constexpr int32_t kDefaultBorder = 5;

struct Placement {
  wxWindow* parent = nullptr;
  wxWindow* window = nullptr;  // null when a sizer is placed
  int id = wxID_ANY;
  wxSizer* target = nullptr;
  int32_t borderFlags = wxALL;
  int32_t alignmentFlags = wxALIGN_CENTRE;
  int32_t stretchFlags = 0;
  int32_t otherFlags = 0;
  int32_t border = kDefaultBorder;
  // Cleared by TAB, after which no sizer is used or missed, wherever TAB stands among the options.
  bool addsToSizer = true;
  Status status = Status::kOk;

  int32_t flags() const { return borderFlags | alignmentFlags | stretchFlags | otherFlags; }
};

// A value replaces the default and is not combined with it: BORDER-FLAG 0 drops `wxALL`.
constexpr std::pair<std::string_view, int32_t Placement::*> kIntegerOptions[] = {
    {"BORDER-FLAG", &Placement::borderFlags},
    {"ALIGN-FLAG", &Placement::alignmentFlags},
    {"STRETCH-FLAG", &Placement::stretchFlags},
    {"OTHER-FLAG", &Placement::otherFlags},
    {"BORDER", &Placement::border},
};

Status addPage(const Placement& placement, const wxString& title) {
  if (!placement.parent) return Status::kNoParent;
  auto* const notebook = dynamic_cast<wxNotebook*>(placement.parent);
  if (!notebook) return Status::kNotNotebook;
  if (!placement.window) return Status::kNothingToPlace;
  // A window that was a page twice would be deleted twice.
  const int page = notebook->FindPage(placement.window);
  // A page that is there already only gets the new title.
  if (page != wxNOT_FOUND) {
    notebook->SetPageText(page, title);
  } else if (!isGone(*placement.window)) {
    notebook->AddPage(placement.window, title);
  }
  return Status::kOk;
}

// The form is (event-type closure); anything after the closure is ignored.
bool isConnection(lhRef element) {
  return isCons(element) && isFixnum(car(element)) && isCons(cdr(element)) &&
         isClosure(car(cdr(element)));
}

void connectEvents(Args& options, wxWindow& window, int id) {
  if (options.peek() == kNil) {
    // `peek` leaves the NIL where it is, so it must be taken here or it would be read as the next
    // option's name.
    options.any();
    return;
  }
  for (const lhRef element : listArg(options, isConnection)) {
    connectClosure(window, id, fixnumValue(car(element)), car(cdr(element)));
  }
}

// A sizer goes by a window's minimum size, not by the size that it happens to have.
void setSize(wxWindow& window, lhRef list) {
  const auto [width, height] = leadingIntegers<2>(list);
  wxSize minimum(width, height);
  // A width or height of -1 keeps the present minimum: (200 -1) over a minimum of 50 by 30 gives
  // 200 by 30.
  minimum.SetDefaults(window.GetMinSize());
  window.SetMinSize(minimum);
  window.SetSize(width, height);
}

void readOption(Args& options, Placement& placement) {
  const std::string name(stringView(symbolName(options.symbol())));
  wxWindow* const window = placement.window;
  if (name == "TOOLTIP") {
    const wxString tip = textArg(options);
    if (window) window->SetToolTip(tip);
  } else if (name == "TAB") {
    placement.addsToSizer = false;
    placement.status = addPage(placement, textArg(options));
  } else if (name == "SIZER") {
    // Overrides the parent's sizer. A null pointer leaves no target, which ends in `kNoSizer`
    // unless TAB is given too.
    placement.target = objectOrNullArg<wxSizer>(options);
  } else if (name == "EVENT" && window) {
    connectEvents(options, *window, placement.id);
  } else if (name == "SIZE" && window) {
    setSize(*window, options.any());
  } else {
    // Unknown names end up here too, as do EVENT and SIZE when a sizer is placed. Their value is
    // read as a fixnum and dropped.
    const int32_t value = options.fixnum();
    for (const auto& [option, setting] : kIntegerOptions) {
      if (name == option) placement.*setting = value;
    }
  }
}

// Answers whether there is still something to add to the target.
bool readOptions(Args& options, Placement& placement) {
  // With a parent, its sizer replaces the caller's target, even if the parent has none. This comes
  // before the loop so that SIZER can still override it.
  if (placement.parent) placement.target = placement.parent->GetSizer();
  while (options.more()) readOption(options, placement);
  if (placement.addsToSizer && !placement.target) placement.status = Status::kNoSizer;
  return placement.addsToSizer && placement.target;
}

// With no rows or no columns given, it makes room by itself.
bool isFull(const wxGridSizer& grid) {
  // Two rows of three columns are full at six items. The product is 0 when either number is 0, so
  // such a grid never counts as full.
  const int64_t cells = int64_t{grid.GetRows()} * grid.GetCols();
  return cells > 0 && std::cmp_greater_equal(grid.GetItemCount(), cells);
}

bool isOrContains(wxSizer& outer, wxSizer& inner) {
  // The recursive search covers the sizers nested in `outer` but not `outer` itself, hence the
  // first test.
  return &outer == &inner || outer.GetItem(&inner, true);
}

}  // namespace

Status wxlhPlaceWindow(Args& options, wxWindow& window, int id) {
  // A grid used to be a panel.
  const bool isPanel = dynamic_cast<wxPanel*>(&window) || dynamic_cast<wxGrid*>(&window);
  // A panel or grid fills its space by default; STRETCH-FLAG 0 turns that off.
  Placement placement{.parent = window.GetParent(),
                      .window = &window,
                      .id = id,
                      .stretchFlags = isPanel ? wxEXPAND : 0};
  // The options may run closures, which may destroy the window.
  if (readOptions(options, placement) && !isGone(window)) {
    addToSizer(*placement.target, new wxSizerItem(&window), placement.flags(), placement.border);
  }
  return placement.status;
}

Status wxlhPlaceSizer(Args& options, wxWindow* parent, wxSizer* target, lhRef pointer) {
  wxSizer* const sizer = unwrap<wxSizer>(pointer, Absent::kIfNull);
  Placement placement{.parent = parent, .target = target};
  // The options are read even when there is no sizer to place, and a missing target is reported
  // before a missing sizer.
  if (!readOptions(options, placement)) return placement.status;
  if (!sizer) return Status::kNothingToPlace;
  // A sizer that was placed before is no longer Lisp's, so it cannot get a second owner. The other
  // test keeps the tree of sizers free of cycles.
  if (!isOwnedByLisp(*sizer) || isOrContains(*sizer, *placement.target)) lhIncorrectType(pointer);
  // From here on the new item owns the sizer and deletes it, so Lisp must have let go of it first.
  takeFromLisp(*sizer);
  addToSizer(*placement.target, new wxSizerItem(sizer), placement.flags(), placement.border);
  return Status::kOk;
}

void addToSizer(wxSizer& sizer, wxSizerItem* item, int32_t flags, int32_t border) {
  auto* const grid = dynamic_cast<wxGridSizer*>(&sizer);
  // A grid with both numbers fixed has no room for an item too many. A full one of 2 rows by 3
  // columns gets a third row first.
  if (grid && isFull(*grid)) grid->SetRows(grid->GetRows() + 1);
  item->SetFlag(sizerFlags(flags, sizer));
  item->SetBorder(border);
  sizer.Add(item);
}

}  // namespace gui
