#include "guiprims/windows/associations.h"

#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/mimetype.h>

#include <memory>

#include "guiprims/toolkit/text.h"
#include "platform/os/launch.h"

namespace gui {
namespace {

// Stands for the path until the command has been taken apart.
constexpr const char* kPlaceholder = "LOOMHALL_DOCUMENT";

wxString openCommand(const wxString& extension) {
  if (extension.empty()) return {};
  const std::unique_ptr<wxFileType> type(
      wxTheMimeTypesManager->GetFileTypeFromExtension(extension));
  return type ? type->GetOpenCommand(kPlaceholder) : wxString();
}

// Windows hands a program one line. No file's name there has a quote in it.
bool startWithLine(wxString command, const wxString& path) {
  if (path.Contains('"')) return false;
  command.Replace(wxString('"') + kPlaceholder + '"', kPlaceholder);
  command.Replace(kPlaceholder, '"' + path + (path.EndsWith("\\") ? "\\\"" : "\""));
  return os::startProgram(fromToolkit(command));
}

// A missing program would only be noticed in the child process, too late to answer for.
bool canBeRun(const wxString& program) {
  wxPathList folders;
  folders.AddEnvList("PATH");
  return wxFileName::IsFileExecutable(program.Contains('/') ? program
                                                            : folders.FindValidPath(program));
}

wxString quoted(wxString word) {
  word.Replace("\\", "\\\\");
  word.Replace("'", "\\'");
  return "'" + word + "'";
}

bool startWithArguments(const wxString& command, const wxString& path) {
  wxArrayString words = wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX);
  if (words.empty() || !canBeRun(words.front())) return false;
  wxString line;
  for (wxString& word : words) {
    // A word with blanks in it is a script for a shell, where the path would be read as code.
    if (word.Contains(kPlaceholder) && word.Contains(' ')) return false;
    word.Replace(kPlaceholder, path);
    line << quoted(word) << ' ';
  }
  return os::startProgram(fromToolkit(line));
}

}  // namespace

bool openWithAssociatedProgram(const wxString& path, const wxString& extension) {
  const wxString command = openCommand(extension);
  if (command.empty()) return false;
  const wxString notAnOption = path.StartsWith("-") ? "./" + path : path;
  return wxFileName::GetFormat() == wxPATH_DOS ? startWithLine(command, notAnOption)
                                               : startWithArguments(command, notAnOption);
}

}  // namespace gui
