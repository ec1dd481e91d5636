#include "guiprims/windows/grid.h"

#include <wx/weakref.h>

#include <algorithm>

#include "guiprims/toolkit/deferral.h"

namespace gui {
namespace {

// Left to itself, the toolkit's tick box accepts no text but "1" and "".
class TextTable final : public wxGridStringTable {
 public:
  using wxGridStringTable::wxGridStringTable;

  bool CanGetValueAs(int, int, const wxString& type) override {
    return type == wxGRID_VALUE_STRING || type == wxGRID_VALUE_BOOL;
  }
  bool GetValueAsBool(int row, int column) override {
    return isTrueCellText(GetValue(row, column));
  }
  void SetValueAsBool(int row, int column, bool truth) override {
    SetValue(row, column, cellText(truth));
  }
};

wxGrid::wxGridSelectionModes knownSelectionMode(int mode) {
  if (mode == wxGrid::wxGridSelectRows) return wxGrid::wxGridSelectRows;
  if (mode == wxGrid::wxGridSelectColumns) return wxGrid::wxGridSelectColumns;
  return wxGrid::wxGridSelectCells;
}

}  // namespace

Grid::Grid(wxWindow* parent, int id, wxSize size, int rows, int columns, int selectionMode)
    : wxGrid(parent, id, wxDefaultPosition, size, wxWANTS_CHARS, wxPanelNameStr) {
  AssignTable(new TextTable(std::max(rows, 0), std::max(columns, 0)),
              knownSelectionMode(selectionMode));
}

bool Grid::deleteRows(int first, int count) {
  DisableCellEditControl();
  return hasRow(first) && count >= 0 && DeleteRows(first, count);
}

void Grid::setCellReadOnly(int row, int column, bool readOnly) {
  if (readOnly && GetGridCursorCoords() == wxGridCellCoords(row, column)) DisableCellEditControl();
  SetReadOnly(row, column, readOnly);
}

void Grid::replaceColumnAttributes(int column, wxGridCellAttrPtr attributes) {
  if (column == GetGridCursorCol()) DisableCellEditControl();
  if (wxGridCellAttrProvider* const provider = GetTable()->GetAttrProvider()) {
    retire(provider->GetAttrPtr(0, column, wxGridCellAttr::Col));
  }
  SetColAttr(column, attributes.release());
}

void Grid::retire(const wxGridCellAttrPtr& attributes) {
  if (!attributes) return;
  retired_.push_back(attributes);
  retryWhenIdle([grid = wxWeakRef<Grid>(this)] {
    if (HandlerScope::isActive()) return false;
    if (grid) grid->retired_.clear();
    return true;
  });
}

wxGridCellCoordsArray Grid::blockCorners() const {
  wxGridCellCoordsArray corners;
  for (const wxGridBlockCoords& block : GetSelectedBlocks()) {
    const int rows = block.GetBottomRow() - block.GetTopRow() + 1;
    const int columns = block.GetRightCol() - block.GetLeftCol() + 1;
    const bool isCell = rows == 1 && columns == 1;
    const bool isWholeLines = rows == GetNumberRows() || columns == GetNumberCols();
    if (!isCell && !isWholeLines) corners.Add(block.GetTopLeft());
  }
  return corners;
}

}  // namespace gui
