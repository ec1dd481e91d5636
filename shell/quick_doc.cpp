#include "shell/quick_doc.h"

#include <algorithm>

#include "guiprims/toolkit/text.h"
#include "platform/os/files.h"
#include "shell/central.h"
#include "shell/lisp_editing.h"

namespace shell {
namespace {

constexpr int kFontPoints = 10;
constexpr int kBlanksPerLevel = 2;

}  // namespace

wxIMPLEMENT_CLASS(quickDoc, wxTextCtrl);

quickDoc::quickDoc(wxWindow* parent, wxWindowID id, const wxSize& size, long style,
                   ScriptHost* host)
    : wxTextCtrl(parent, id, "", wxDefaultPosition, size, style | wxTE_RICH2 | wxTE_MULTILINE),
      host_(host) {
  const wxFont font(wxFontInfo(kFontPoints).Family(wxFONTFAMILY_MODERN));
  SetFont(font);  // the default style alone does not reach typed text on every system
  SetDefaultStyle(wxTextAttr(wxNullColour, wxNullColour, font));
  // The rich text control of Windows breaks the line as the key goes down, before any character.
  Bind(wxEVT_KEY_DOWN, &quickDoc::OnChar, this);
}

void quickDoc::showFile(const wxString& path, const wxString& text) {
  filePath_ = path;
  AppendText(text);
  DiscardEdits();
}

bool quickDoc::saveToFile(const wxString& path) {
  if (!os::writeFile(gui::fromToolkit(path), gui::fromToolkit(GetValue()))) return false;
  filePath_ = path;
  DiscardEdits();
  return true;
}

void quickDoc::SetInsertionPointEnd() {
  const long end = GetLastPosition();
  long from = 0;
  long to = 0;
  GetSelection(&from, &to);
  if (from != end || to != end) wxTextCtrl::SetInsertionPointEnd();
}

void quickDoc::OnChar(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER) return event.Skip();
  if (!event.ShiftDown() || !host_) return autoIndent();
  const PickedText picked = formAtEnd(textBeforeCaret(), !host_->noAutoIndent());
  const std::string text = gui::fromToolkit(picked.text);
  if (picked.isLastLine) central::trace("Evaluating: %s", text);
  host_->evaluate(text);
}

std::wstring quickDoc::textBeforeCaret() const {
  return GetRange(0, GetInsertionPoint()).ToStdWstring();
}

// The line break is made here too, so that the blanks are sure to come after it.
void quickDoc::autoIndent() {
  const int depth = host_ && !host_->noAutoIndent() ? parenBalance(textBeforeCaret()) : 0;
  WriteText("\n" + wxString(' ', kBlanksPerLevel * std::max(depth, 0)));
  MarkDirty();
}

}  // namespace shell
