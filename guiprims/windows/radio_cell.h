// Grid cells that show a truth value as a radio mark in place of a tick box.
#pragma once

#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/weakref.h>

namespace gui {

class wxlhGridCellRadioRenderer final : public wxGridCellBoolRenderer {
 public:
  void Draw(wxGrid& grid, wxGridCellAttr& attributes, wxDC& dc, const wxRect& cell, int row,
            int column, bool isSelected) override;
  wxGridCellRenderer* Clone() const override { return new wxlhGridCellRadioRenderer; }
};

// The base class takes its control for a check box, so all that touches the control is replaced.
class wxlhGridCellRadioEditor final : public wxGridCellBoolEditor {
 public:
  wxGridActivationResult TryActivate(int, int, wxGrid*, const wxGridActivationSource&) override {
    return wxGridActivationResult::DoEdit();
  }
  void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* handler) override;
  void Show(bool show, wxGridCellAttr* attributes) override;

  void BeginEdit(int row, int column, wxGrid* grid) override;
  void StartingClick() override { mark(!isMarked()); }
  void StartingKey(wxKeyEvent& event) override;
  void Reset() override { mark(value_); }
  bool EndEdit(int row, int column, const wxGrid* grid, const wxString& oldText,
               wxString* newText) override;
  void ApplyEdit(int row, int column, wxGrid* grid) override;

  wxString GetValue() const override;
  wxGridCellEditor* Clone() const override { return new wxlhGridCellRadioEditor; }

 private:
  ~wxlhGridCellRadioEditor() override;

  wxRadioButton& button() const { return static_cast<wxRadioButton&>(*GetWindow()); }
  bool isMarked() const { return button().GetValue(); }
  void mark(bool marked);

  // Hidden. Some systems clear a radio button only when another of its group is marked.
  wxWeakRef<wxRadioButton> partner_;
  bool value_ = false;  // the cell's, as editing began or as it has ended
};

}  // namespace gui
