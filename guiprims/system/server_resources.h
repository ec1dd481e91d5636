// Resources on servers, fetched whole by the primitives' own clients: into memory for a location
// read at once, and into a temporary file for the toolkit's file system, which reads the archives
// that hold members and the pages of the HTML window through them.
//
// The toolkit's handler waits on a silent server as long as it likes, takes a transfer cut short
// for a whole one, takes a line of any length, and opens an FTP data connection wherever the
// server says. None of the toolkit's clients is used for a location on a server.
#pragma once

#include <wx/filesys.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace gui {

struct ServerResource {
  std::string bytes;
  wxString type;  // as the server names it, if it does
};

// Whether the location is a resource on a web or FTP server, with no handler after it (such as
// that of an archive's members).
bool isOnServer(const wxString& location);

// Without a user in an FTP location, as the anonymous user. Nothing if it cannot be had whole.
std::optional<ServerResource> fetchFromServer(const wxString& location);

struct FetchedResource;

// The file system's handler of http: and ftp: locations.
class ServerFileSystemHandler final : public wxFileSystemHandler {
 public:
  // Adds one, and deletes every other handler that opens such locations, the toolkit's among them,
  // which its library adds by itself: the file system would try them too where this one fails.
  static void install();

  bool CanOpen(const wxString& location) override;
  wxFSFile* OpenFile(wxFileSystem& fileSystem, const wxString& location) override;

 private:
  ServerFileSystemHandler() = default;

  // What was fetched for each location, for as long as a stream reads it: the toolkit's archive
  // handler opens an archive a second time for the member that it has found in it, while it still
  // holds its first opening. Each file system makes a handler of its own from the one installed,
  // so what one file system holds, such as an archive that an HTML window shows, serves no other.
  std::map<wxString, std::weak_ptr<const FetchedResource>> held_;

  wxDECLARE_DYNAMIC_CLASS(ServerFileSystemHandler);
};

}  // namespace gui
