#include "shell/editor_pages.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "guiprims/toolkit/destruction.h"
#include "guiprims/toolkit/text.h"
#include "platform/os/files.h"

namespace shell {
namespace {

wxString titleOf(const wxString& path) { return wxFileName(path).GetFullName(); }

}  // namespace

void EditorPages::newDocument() { addPage(_("Untitled"), wxWANTS_CHARS); }

void EditorPages::openDocument() {
  const wxString path = askForFile(_("Open"), wxFD_OPEN);
  if (path.empty()) return;
  const std::optional<std::string> text = os::readFile(gui::fromToolkit(path));
  if (!text) return reportFailure(_("The file could not be read:"), path);
  addPage(titleOf(path), 0)->showFile(path, gui::toToolkit(*text));
}

void EditorPages::loadDocument() {
  const quickDoc* page = currentPage();
  if (page && dialog_.host()) dialog_.host()->loadFile(gui::fromToolkit(page->filePath()));
}

void EditorPages::saveDocument() {
  if (quickDoc* page = currentPage()) savePage(*page);
}

void EditorPages::closeDocument() {
  quickDoc* page = currentPage();
  if (!page) return;
  if (page->IsModified()) {
    const int answer = wxMessageBox(_("Do you want to save changes?"), _("Warning"),
                                    wxYES_NO | wxCANCEL | wxICON_QUESTION, &dialog_);
    if (answer == wxCANCEL || (answer == wxYES && !savePage(*page))) return;
  }
  gui::destroyWindow(*page);
}

quickDoc* EditorPages::addPage(const wxString& title, long style) {
  auto* page =
      new quickDoc(&notebook_, central::nextCtrlId(), wxDefaultSize, style, dialog_.host());
  notebook_.AddPage(page, title, /*bSelect=*/false);
  return page;
}

quickDoc* EditorPages::currentPage() const {
  return dynamic_cast<quickDoc*>(notebook_.GetCurrentPage());
}

bool EditorPages::savePage(quickDoc& page) {
  const bool isUntitled = page.filePath().empty();
  const wxString path = isUntitled ? askForFile(_("Save As"), wxFD_SAVE) : page.filePath();
  if (path.empty()) return false;
  if (!page.saveToFile(path)) {
    reportFailure(_("The file could not be written:"), path);
    return false;
  }
  const int index = notebook_.FindPage(&page);
  if (isUntitled && index != wxNOT_FOUND) notebook_.SetPageText(index, titleOf(path));
  return true;
}

wxString EditorPages::askForFile(const wxString& message, long style) const {
  const char* pattern = dialog_.host() ? dialog_.host()->getFilePattern() : "*.*";
  wxFileDialog chooser(&dialog_, message, "", "", pattern, style);
  return chooser.ShowModal() == wxID_CANCEL ? wxString() : chooser.GetPath();
}

void EditorPages::reportFailure(const wxString& message, const wxString& path) const {
  wxMessageBox(message + "\n" + path, _("Error"), wxOK | wxICON_ERROR, &dialog_);
}

}  // namespace shell
