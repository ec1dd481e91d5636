// Files, folders and resources named by a location. Failures are answered, not logged.

#include <wx/archive.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "guiprims/families.h"
#include "guiprims/system/kept_archive.h"
#include "guiprims/system/server_resources.h"
#include "guiprims/system/streams.h"
#include "guiprims/system/whole_file.h"
#include "guiprims/toolkit/deferral.h"
#include "guiprims/toolkit/results.h"
#include "guiprims/toolkit/text.h"
#include "platform/os/file_identity.h"
#include "platform/os/files.h"

namespace gui {
namespace {

// (enum-files folder [flags [wildcard]])
lhRef enumFiles() {
  Args args;
  const wxString folder = textArg(args);
  const int flags = args.fixnumOr(wxDIR_FILES) & (wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
  const wxString wildcard = toToolkit(args.textOr(""));
  args.end();
  const wxLogNull quiet;
  wxArrayString paths;
  if (wxDirExists(folder)) wxDir::GetAllFiles(folder, &paths, wildcard, flags);
  return wxlhStringArrayToList(paths);
}

bool createFile(const wxString& path) { return wxFile().Create(path, false, wxS_DEFAULT); }
bool makeFolder(const wxString& path) { return wxMkdir(path, wxS_DIR_DEFAULT); }
bool removeFolder(const wxString& path) { return wxRmdir(path); }

// (wx-file-exists path), (wx-mkdir path) and their like
template <bool (*Operation)(const wxString&)>
lhRef onPath() {
  const wxString path = toToolkit(onlyArg(&Args::text));
  const wxLogNull quiet;
  return oneOrNil(Operation(path));
}

wxFile::OpenMode accessMode(int32_t number) {
  const bool known = number == wxFile::write || number == wxFile::read_write;
  return known ? static_cast<wxFile::OpenMode>(number) : wxFile::read;
}

// (wx-file-access path mode) => allowed
// (wx-file-access path) => writable readable
void fileAccess() {
  Args args;
  const wxString path = textArg(args);
  const auto allows = [&](wxFile::OpenMode mode) { return oneOrNil(wxFile::Access(path, mode)); };
  if (!args.more()) return lhReturnValues(allows(wxFile::write), allows(wxFile::read));
  const wxFile::OpenMode mode = accessMode(args.fixnum());
  args.end();
  lhReturnValues(allows(mode));
}

// (wx-file-size path): -1 also for a size that no Lisp integer holds.
lhRef fileSize() {
  const wxString path = toToolkit(onlyArg(&Args::text));
  if (!wxFile::Exists(path)) return kNil;
  const wxLogNull quiet;
  const wxFile file(path);
  const wxFileOffset size = file.IsOpened() ? file.Length() : wxInvalidOffset;
  return toLisp(std::in_range<int32_t>(size) ? size : wxInvalidOffset);
}

bool areOneFile(const wxString& first, const wxString& second) {
  const auto identity = os::fileIdentity(fromToolkit(first));
  return identity && identity == os::fileIdentity(fromToolkit(second));
}

Status copy(const wxString& sourcePath, const std::string& targetPath) {
  if (!wxFile::Exists(sourcePath)) return Status::kNoSourceFile;
  const wxLogNull quiet;
  wxFileInputStream source(sourcePath);
  if (!source.IsOk()) return Status::kCannotOpen;
  const wxString target = toToolkit(targetPath);
  // Opening the target would empty the source.
  if (areOneFile(sourcePath, target)) return Status::kCannotCreate;
  WholeFile whole(targetPath);
  os::File written = whole.open();
  // A full disk may only show when the last buffer is written.
  if (!written || !drain(source, writeTo(written.get())) || std::fclose(written.release()) != 0) {
    return Status::kCannotCreate;
  }
  if (source.GetLastError() == wxSTREAM_READ_ERROR) return Status::kCannotOpen;
  return whole.commit() ? Status::kOk : Status::kCannotCreate;
}

// (wx-copy-file source target)
lhRef copyFile() {
  Args args;
  const wxString source = textArg(args);
  const std::string target = args.text();
  args.end();
  return toLisp(copy(source, target));
}

std::string readLocation(const wxString& location) {
  const wxLogNull quiet;
  // Reading from a server lets events run.
  const HandlerScope scope;
  if (isOnServer(location)) {
    std::optional<ServerResource> fetched = fetchFromServer(location);
    return fetched ? std::move(fetched->bytes) : std::string();
  }
  wxFileSystem fresh;
  wxFileSystem* const kept = KeptArchive::fileSystemFor(location);
  wxFileSystem& fileSystem = kept ? *kept : fresh;
  const std::unique_ptr<wxFSFile> file(fileSystem.OpenFile(toolkitLocation(location)));
  wxInputStream* const stream = file ? file->GetStream() : nullptr;
  if (!stream) return {};
  std::string bytes;
  drain(*stream, appendTo(bytes));
  // What a stream gave before it broke off is right as far as it goes. An archive's member that
  // fails its check is not.
  const bool damaged =
      dynamic_cast<wxArchiveInputStream*>(stream) && stream->GetLastError() == wxSTREAM_READ_ERROR;
  return damaged ? std::string() : bytes;
}

// (wx-get-url-as-string location) => bytes status
void getUrlAsString() {
  const std::string bytes = readLocation(toToolkit(onlyArg(&Args::text)));
  if (bytes.empty()) return lhReturnValues(kNil, Status::kCannotOpen);
  lhReturnValues(bytes, Status::kOk);
}

constexpr lhPrimitive kPrimitives[] = {
    {"ENUM-FILES", enumFiles},
    {"WX-FILE-EXISTS", onPath<wxFileExists>},
    {"WX-FILE-ACCESS", fileAccess},
    {"WX-DIR-EXISTS", onPath<wxDirExists>},
    {"WX-FILE-CREATE", onPath<createFile>},
    {"WX-FILE-SIZE", fileSize},
    {"WX-REMOVE-FILE", onPath<wxRemoveFile>},
    {"WX-MKDIR", onPath<makeFolder>},
    {"WX-RMDIR", onPath<removeFolder>},
    {"WX-COPY-FILE", copyFile},
    {"WX-GET-URL-AS-STRING", getUrlAsString},
};

}  // namespace

constinit const lhPrimitiveTable kFilePrimitives = kPrimitives;

}  // namespace gui
