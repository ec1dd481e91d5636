/*
 * Shows truth values in a grid as circles and edits them with a radio button. The text of the cell
 * decides: the renderer and the editor read it through the same test, and the editor writes it
 * back as text. Create must come first, as it makes the button and its hidden partner. BeginEdit
 * then notes the cell's value, clicks and keys change only the button, EndEdit compares the two,
 * and ApplyEdit stores what EndEdit kept.
 */
#include "guiprims/windows/radio_cell.h"

#include <wx/dc.h>

#include <algorithm>

#include "guiprims/windows/grid.h"

namespace gui {
namespace {

constexpr int kMargin = 2;
constexpr int kDiscInset = 5;

bool isCellMarked(const wxGrid& grid, int row, int column) {
  return isTrueCellText(grid.GetCellValue(row, column));
}

// The square that the circle fills.
wxRect markBounds(const wxRect& cell, wxSize best, int alignment) {
  const int room = std::min(cell.width, cell.height);
  // The best size is cut down once its larger side reaches the room. In a cell of 80 by 20, a best
  // size of 16 by 16 gives a side of 16, and centring puts it at 40 - 8 = 32 from the left edge. A
  // best size of 24 by 24 gives 20 - 2 = 18.
  const int side = std::max(best.x, best.y) >= room ? room - kMargin : std::min(best.x, best.y);
  int x = cell.x + kMargin;
  if (alignment == wxALIGN_CENTRE) x = cell.x + cell.width / 2 - side / 2;
  if (alignment == wxALIGN_RIGHT) x = cell.x + cell.width - side - kMargin;
  return {x, cell.y + cell.height / 2 - side / 2, side, side};
}

}  // namespace

void wxlhGridCellRadioRenderer::Draw(wxGrid& grid, wxGridCellAttr& attributes, wxDC& dc,
                                     const wxRect& cell, int row, int column, bool isSelected) {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): only the background, without the tick box
  wxGridCellRenderer::Draw(grid, attributes, dc, cell, row, column, isSelected);
  if (attributes.IsReadOnly()) return;

  int alignment = wxALIGN_LEFT;
  attributes.GetAlignment(&alignment, nullptr);
  const wxRect bounds = markBounds(cell, GetBestSize(grid, attributes, dc, row, column), alignment);
  if (isCellMarked(grid, row, column)) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    // The inset is taken from both sides, so a circle of 16 holds a disc of 6.
    dc.DrawEllipse(bounds.Deflate(kDiscInset, kDiscInset));
  }
  dc.SetPen(wxPen(attributes.GetTextColour()));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawEllipse(bounds);
}

wxlhGridCellRadioEditor::~wxlhGridCellRadioEditor() {
  // The parent window owns the partner too and may have destroyed it already. The weak reference
  // is then null.
  if (partner_) partner_->Destroy();
}

void wxlhGridCellRadioEditor::Create(wxWindow* parent, wxWindowID id, wxEvtHandler* handler) {
  // wxRB_GROUP starts a group, and the button made next without that flag joins it. Hence the
  // partner is made first.
  partner_ = new wxRadioButton(parent, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  partner_->Hide();
  SetWindow(new wxRadioButton(parent, id, {}, wxDefaultPosition, wxDefaultSize, wxNO_BORDER));
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the base class would make a check box
  wxGridCellEditor::Create(parent, id, handler);
}

// The button is not given the cell's colour: GTK would paint the mark itself with it.
void wxlhGridCellRadioEditor::Show(bool show, wxGridCellAttr*) { button().Show(show); }

void wxlhGridCellRadioEditor::BeginEdit(int row, int column, wxGrid* grid) {
  value_ = isCellMarked(*grid, row, column);
  // In this order, since Windows marks a radio button that gains the focus.
  button().SetFocus();
  mark(value_);
}

void wxlhGridCellRadioEditor::StartingKey(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_SPACE) mark(!isMarked());
  if (key == '+' || key == '-') mark(key == '+');
}

bool wxlhGridCellRadioEditor::EndEdit(int, int, const wxGrid*, const wxString&, wxString* newText) {
  // False tells the grid that nothing changed, so ApplyEdit is not called. Otherwise value_ must
  // be updated here, because ApplyEdit is given no text and reads it.
  if (isMarked() == value_) return false;
  value_ = isMarked();
  if (newText) *newText = cellText(value_);
  return true;
}

void wxlhGridCellRadioEditor::ApplyEdit(int row, int column, wxGrid* grid) {
  grid->GetTable()->SetValue(row, column, cellText(value_));
}

wxString wxlhGridCellRadioEditor::GetValue() const { return cellText(isMarked()); }

void wxlhGridCellRadioEditor::mark(bool marked) {
  button().SetValue(marked);
  // Reached when the button refused to be cleared. Marking the partner clears it, as only one
  // button of a group can be marked.
  if (isMarked() != marked) partner_->SetValue(true);
}

}  // namespace gui
