// Filling and reading grids. A row or a column that is not there holds no text and takes none.

#include <algorithm>
#include <functional>

#include "guiprims/families.h"
#include "guiprims/toolkit/arguments.h"
#include "guiprims/toolkit/results.h"
#include "guiprims/windows/grid.h"
#include "guiprims/windows/radio_cell.h"

namespace gui {
namespace {

enum class EditorKind : int32_t { kText, kNumber, kTickBox, kChoice, kRadio };

// grid integer
struct GridArgs : Args {
  Grid& grid = objectArg<Grid>(*this);
  int number = fixnum();

  // The one argument that remains.
  template <typename Take>
  auto last(Take take) {
    auto value = std::invoke(take, *this);
    end();
    return value;
  }
};

// grid row column
struct CellArgs : GridArgs {
  int row = number;
  int column = fixnum();

  bool exists() const { return grid.hasRow(row) && grid.hasColumn(column); }
};

// (wx-grid-clear-selection grid)
void clearSelection() {
  onlyObjectArg<Grid>().ClearSelection();
  lhReturnValues();
}

// (wx-get-selected-rows grid) and its like
lhRef selectedRows() { return wxlhIntArrayToList(onlyObjectArg<Grid>().GetSelectedRows()); }
lhRef selectedColumns() { return wxlhIntArrayToList(onlyObjectArg<Grid>().GetSelectedCols()); }
lhRef selectedBlocks() { return wxlhCellArrayToList(onlyObjectArg<Grid>().blockCorners()); }
lhRef rowCount() { return toLisp(onlyObjectArg<Grid>().GetNumberRows()); }

// (wx-append-rows grid count)
lhRef appendRows() {
  GridArgs args;
  args.end();
  return oneOrZero(args.number >= 0 && args.grid.AppendRows(args.number));
}

// (wx-delete-rows grid first count)
lhRef deleteRows() {
  GridArgs args;
  return oneOrZero(args.grid.deleteRows(args.number, args.last(&Args::fixnum)));
}

// (wx-get-cell-value grid row column)
lhRef cellValue() {
  const CellArgs args;
  args.end();
  return lispString(args.exists() ? args.grid.GetCellValue(args.row, args.column) : wxString());
}

// (wx-set-cell-value grid row column text)
void setCellValue() {
  CellArgs args;
  const wxString text = args.last(textArg);
  if (args.exists()) args.grid.SetCellValue(args.row, args.column, text);
  lhReturnValues();
}

// (wx-set-cell-text-colour grid row column colour), (wx-set-cell-bk-colour ...)
template <void (wxGrid::*Set)(int, int, const wxColour&)>
void setCellColour() {
  CellArgs args;
  (args.grid.*Set)(args.row, args.column, args.last(colourArg));
  lhReturnValues();
}

// (wx-get-cell-read-only grid row column)
lhRef isCellReadOnly() {
  const CellArgs args;
  args.end();
  return oneOrNil(args.grid.IsReadOnly(args.row, args.column));
}

// (wx-set-cell-read-only grid row column flag)
void setCellReadOnly() {
  CellArgs args;
  args.grid.setCellReadOnly(args.row, args.column, args.last(&Args::flag));
  lhReturnValues();
}

// (wx-set-row-label-size grid width), (wx-set-col-label-size grid height)
template <void (wxGrid::*Set)(int)>
void setLabelSize() {
  const GridArgs args;
  args.end();
  (args.grid.*Set)(std::max(args.number, 0));
  lhReturnValues();
}

// (wx-set-row-label-value grid row text), (wx-set-col-label-value grid column text)
// A row may be labelled before it is appended.
template <void (wxGrid::*Set)(int, const wxString&)>
void setLabel() {
  GridArgs args;
  const wxString text = args.last(textArg);
  if (args.number >= 0) (args.grid.*Set)(args.number, text);
  lhReturnValues();
}

// (wx-set-col-size grid column width): a negative width fits the column to its label.
void setColumnSize() {
  GridArgs args;
  const int width = std::max(args.last(&Args::fixnum), wxGRID_AUTOSIZE);
  if (args.grid.hasColumn(args.number)) args.grid.SetColSize(args.number, width);
  lhReturnValues();
}

// [(minimum maximum)]
wxGridCellEditor* numberEditorArg(Args& args) {
  const lhRef range = args.more() ? args.cons() : kNil;
  if (!range || !isCons(cdr(range))) return new wxGridCellNumberEditor;
  const auto [first, second] = leadingIntegers<2>(range);
  return new wxGridCellNumberEditor(std::min(first, second), std::max(first, second));
}

wxGridCellAttrPtr attributesWith(wxGridCellEditor* editor, wxGridCellRenderer* renderer) {
  wxGridCellAttrPtr attributes(new wxGridCellAttr);
  attributes->SetEditor(editor);
  attributes->SetRenderer(renderer);
  return attributes;
}

// kind [list]. Null for an unknown kind.
wxGridCellAttrPtr editorArgs(Args& args) {
  switch (static_cast<EditorKind>(args.fixnum())) {
    case EditorKind::kText:
      return attributesWith(new wxGridCellTextEditor, new wxGridCellStringRenderer);
    case EditorKind::kNumber: {
      wxGridCellEditor* const editor = numberEditorArg(args);
      return attributesWith(editor, new wxGridCellNumberRenderer);
    }
    case EditorKind::kTickBox:
      return attributesWith(new wxGridCellBoolEditor, new wxGridCellBoolRenderer);
    case EditorKind::kChoice:
      return attributesWith(new wxGridCellChoiceEditor(textListArg(args)), nullptr);
    case EditorKind::kRadio:
      return attributesWith(new wxlhGridCellRadioEditor, new wxlhGridCellRadioRenderer);
  }
  return wxGridCellAttrPtr();
}

// (wx-col-set-editor grid column kind [list])
lhRef setColumnEditor() {
  GridArgs args;
  const wxGridCellAttrPtr attributes = args.last(editorArgs);
  if (!attributes) return toLisp(Status::kBadEditorKind);
  args.grid.replaceColumnAttributes(args.number, attributes);
  return toLisp(Status::kOk);
}

// (wx-col-set-read-only grid column flag): the column loses its editor.
void setColumnReadOnly() {
  GridArgs args;
  const wxGridCellAttrPtr attributes(new wxGridCellAttr);
  attributes->SetReadOnly(args.last(&Args::flag));
  args.grid.replaceColumnAttributes(args.number, attributes);
  lhReturnValues();
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-GRID-CLEAR-SELECTION", clearSelection},
    {"WX-APPEND-ROWS", appendRows},
    {"WX-DELETE-ROWS", deleteRows},
    {"WX-GET-NUMBER-ROWS", rowCount},
    {"WX-GET-CELL-VALUE", cellValue},
    {"WX-SET-CELL-VALUE", setCellValue},
    {"WX-SET-ROW-LABEL-SIZE", setLabelSize<&wxGrid::SetRowLabelSize>},
    {"WX-SET-COL-LABEL-SIZE", setLabelSize<&wxGrid::SetColLabelSize>},
    {"WX-SET-ROW-LABEL-VALUE", setLabel<&wxGrid::SetRowLabelValue>},
    {"WX-SET-COL-LABEL-VALUE", setLabel<&wxGrid::SetColLabelValue>},
    {"WX-COL-SET-EDITOR", setColumnEditor},
    {"WX-COL-SET-READ-ONLY", setColumnReadOnly},
    {"WX-SET-CELL-READ-ONLY", setCellReadOnly},
    {"WX-GET-CELL-READ-ONLY", isCellReadOnly},
    {"WX-SET-CELL-TEXT-COLOUR", setCellColour<&wxGrid::SetCellTextColour>},
    {"WX-SET-CELL-BK-COLOUR", setCellColour<&wxGrid::SetCellBackgroundColour>},
    {"WX-SET-COL-SIZE", setColumnSize},
    {"WX-GET-SELECTED-ROWS", selectedRows},
    {"WX-GET-SELECTED-COLS", selectedColumns},
    {"WX-GET-SELECTION-KLUDGE", selectedBlocks},
};

}  // namespace

constinit const lhPrimitiveTable kGridPrimitives = kPrimitives;

}  // namespace gui
