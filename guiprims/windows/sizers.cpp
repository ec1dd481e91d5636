// Making sizers and putting them together.

#include <wx/statbox.h>

#include "guiprims/families.h"
#include "guiprims/toolkit/arguments.h"
#include "guiprims/toolkit/numbers.h"
#include "guiprims/toolkit/placement.h"

namespace gui {
namespace {

// Rows and columns may be made growable before they exist, and some never come to exist.
class FlexGridSizer final : public wxFlexGridSizer {
 public:
  FlexGridSizer(int rows, int columns, std::vector<int> growableRows,
                std::vector<int> growableColumns)
      : wxFlexGridSizer(rows, columns, 0, 0),
        wantedRows_(std::move(growableRows)),
        wantedColumns_(std::move(growableColumns)) {}

  // How many rows and columns there are can depend on the items, so the wanted indexes are matched
  // against the counts anew at each layout. A row that comes to exist later starts to grow at the
  // next layout, and the base class never sees an index beyond its grid.
  void RepositionChildren(const wxSize& minimum) override {
    keepExisting(wantedRows_, GetEffectiveRowsCount(), m_growableRows, m_growableRowsProportions);
    keepExisting(wantedColumns_, GetEffectiveColsCount(), m_growableCols,
                 m_growableColsProportions);
    wxFlexGridSizer::RepositionChildren(minimum);
  }

 private:
  // Rebuilds the base class's arrays from nothing. With {0, 2, 2, 5} wanted and a count of 3,
  // growable becomes {0, 2}: the second 2 is a duplicate and 5 does not exist.
  static void keepExisting(const std::vector<int>& wanted, int count, wxArrayInt& growable,
                           wxArrayInt& proportions) {
    growable.clear();
    for (const int index : wanted) {
      if (index >= 0 && index < count && growable.Index(index) == wxNOT_FOUND) growable.Add(index);
    }
    // The base class reads the two arrays side by side, so they must have the same length. When
    // all proportions are 0, the spare room is shared out equally.
    proportions.assign(growable.size(), 0);
  }

  std::vector<int> wantedRows_;
  std::vector<int> wantedColumns_;
};

// Lisp can destroy the box, which is a window with an id. A plain box sizer is then left.
class StaticBoxSizer final : public wxStaticBoxSizer {
 public:
  using wxStaticBoxSizer::wxStaticBoxSizer;

  // Each override tests the box again, since it can go between any two calls. Without a box, the
  // call passes over wxStaticBoxSizer, which would use it, to wxBoxSizer.
  wxSize CalcMin() override {
    return m_staticBox ? wxStaticBoxSizer::CalcMin() : wxBoxSizer::CalcMin();
  }
  void RepositionChildren(const wxSize& minimum) override {
    m_staticBox ? wxStaticBoxSizer::RepositionChildren(minimum)
                : wxBoxSizer::RepositionChildren(minimum);
  }
  void ShowItems(bool show) override {
    m_staticBox ? wxStaticBoxSizer::ShowItems(show) : wxBoxSizer::ShowItems(show);
  }
  bool AreAnyItemsShown() const override {
    return m_staticBox ? wxStaticBoxSizer::AreAnyItemsShown() : wxBoxSizer::AreAnyItemsShown();
  }
};

// Zero is accepted: it leaves wxWidgets to work out that dimension from the number of items.
int countArg(Args& args) {
  return fixnumValue(args.satisfying([](lhRef n) { return isFixnum(n) && fixnumValue(n) >= 0; }));
}

std::vector<int> indexListArg(Args& args) {
  std::vector<int> indexes;
  // Only the type is checked here. Indexes that are negative or too large are dropped when
  // FlexGridSizer lays out its items.
  for (const lhRef index : listArg(args, isFixnum)) indexes.push_back(fixnumValue(index));
  return indexes;
}

// (wx-make-sizer [orientation])
lhRef makeSizer() {
  Args args;
  const wxOrientation direction = orientation(args.fixnumOr(wxHORIZONTAL));
  args.end();
  return wrapOwned("wxSizer", std::make_unique<wxBoxSizer>(direction));
}

// (wx-make-flex-grid-sizer rows columns growable-rows growable-columns)
lhRef makeFlexGridSizer() {
  Args args;
  const int rows = countArg(args);
  const int columns = countArg(args);
  const std::vector<int> growableRows = indexListArg(args);
  const std::vector<int> growableColumns = indexListArg(args);
  args.end();
  return wrapOwned("wxFlexGridSizer",
                   std::make_unique<FlexGridSizer>(rows, columns, growableRows, growableColumns));
}

// (wx-set-sizer window sizer): the sizer that the window had is Lisp's to use again.
void setSizer() {
  Args args;
  auto& window = objectArg<wxWindow>(args);
  // Kept before the argument is consumed, because the error below reports the Lisp object and not
  // the C++ pointer.
  const lhRef pointer = args.peek();
  auto* const sizer = objectOrNullArg<wxSizer>(args);
  args.end();
  wxSizer* const former = window.GetSizer();
  // Setting the sizer that the window already has must change nothing. That sizer is no longer
  // Lisp's, so the ownership check would refuse it.
  if (sizer != former) {
    // A sizer that Lisp does not own already belongs to a window or to another sizer, and a second
    // owner would delete it twice.
    if (sizer && !isOwnedByLisp(*sizer)) lhIncorrectType(pointer);
    if (sizer) takeFromLisp(*sizer);
    // False stops the window from deleting its former sizer, which is handed to Lisp on the next
    // line.
    window.SetSizer(sizer, false);
    if (former) giveToLisp(std::unique_ptr<wxObject>(former));
  }
  window.SetAutoLayout(true);
  lhReturnValues();
}

// (wx-add-sizer window-or-sizer sizer option...)
lhRef addSizer() {
  Args args;
  const WindowOrSizer target = windowOrSizerArg(args);
  const lhRef sizer = args.foreignPtr();
  // The arguments are not ended here, as the options are still unread and wxlhPlaceSizer takes
  // them.
  return toLisp(wxlhPlaceSizer(args, target.window, target.sizer, sizer));
}

// (wx-add-static-box-sizer parent id label [orientation] option...) => sizer status
void addStaticBoxSizer() {
  Args args;
  auto& parent = objectArg<wxWindow>(args);
  const int id = args.fixnum();
  const wxString label = textArg(args);
  const wxOrientation direction = orientation(leadingFixnumOr(args, wxHORIZONTAL));
  auto& box = createWindow<wxStaticBox>(&parent, id, label);
  // The sizer is wrapped as Lisp's before it is placed, because wxlhPlaceSizer expects a foreign
  // pointer, as in addSizer. The wrapper is returned with the status, whatever that is.
  const Root sizer = wrapOwned("wxSizer", std::make_unique<StaticBoxSizer>(&box, direction));
  lhReturnValues(sizer, wxlhPlaceSizer(args, &parent, nullptr, sizer));
}

// (wx-add-spacer window-or-sizer width height)
lhRef addSpacer() {
  Args args;
  const WindowOrSizer target = windowOrSizerArg(args);
  const int width = args.fixnum();
  const int height = args.fixnum();
  args.end();
  // A window stands for the sizer that it has, and may have none. The spacer is created only after
  // that check, so nothing is left over when the answer is kNoSizer.
  wxSizer* const sizer = target.window ? target.window->GetSizer() : target.sizer;
  if (!sizer) return toLisp(Status::kNoSizer);
  addToSizer(*sizer, new wxSizerItem(width, height), wxALIGN_CENTRE_VERTICAL, 0);
  return toLisp(Status::kOk);
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-ADD-SIZER", addSizer},
    {"WX-ADD-SPACER", addSpacer},
    {"WX-MAKE-SIZER", makeSizer},
    {"WX-SET-SIZER", setSizer},
    {"WX-MAKE-FLEX-GRID-SIZER", makeFlexGridSizer},
    {"WX-ADD-STATIC-BOX-SIZER", addStaticBoxSizer},
};

}  // namespace

constinit const lhPrimitiveTable kSizerPrimitives = kPrimitives;

}  // namespace gui
