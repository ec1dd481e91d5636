// The toolkit's grid, made safe for a program that changes it while a cell is being edited.
#pragma once

#include <wx/grid.h>

#include <vector>

namespace gui {

// How tick boxes and radio marks read and write the text of their cells.
inline bool isTrueCellText(const wxString& text) { return !text.empty() && text != "0"; }
inline wxString cellText(bool truth) { return truth ? "1" : ""; }

class Grid final : public wxGrid {
 public:
  Grid(wxWindow* parent, int id, wxSize size, int rows, int columns, int selectionMode);

  bool hasRow(int row) const { return row >= 0 && row < GetNumberRows(); }
  bool hasColumn(int column) const { return column >= 0 && column < GetNumberCols(); }

  // Each of these first ends an edit that it would disturb, and so may run closures.
  bool deleteRows(int first, int count);
  void setCellReadOnly(int row, int column, bool readOnly);
  void replaceColumnAttributes(int column, wxGridCellAttrPtr attributes);

  // The top left corner of each selected block, but for single cells and whole rows or columns.
  wxGridCellCoordsArray blockCorners() const;

 private:
  void retire(const wxGridCellAttrPtr& attributes);

  // Replaced attributes, whose editors may still be handling the event that replaced them.
  std::vector<wxGridCellAttrPtr> retired_;
};

}  // namespace gui
