#include "guiprims/system/server_resources.h"

#include <wx/datetime.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/uri.h>
#include <wx/url.h>
#include <wx/wfstream.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "guiprims/system/ftp_connection.h"
#include "guiprims/system/server_limits.h"
#include "guiprims/system/streams.h"
#include "guiprims/system/web_request.h"
#include "guiprims/toolkit/text.h"
#include "platform/os/files.h"

namespace gui {
namespace {

bool isWeb(const wxString& location) { return location.Lower().StartsWith("http:"); }
bool isFtp(const wxString& location) { return location.Lower().StartsWith("ftp:"); }

// Each of these gives the resource's bytes to the sink as they come, and answers with the type that
// the server names (empty if it names none), or with nothing if the resource cannot be had whole.
using Fetch = std::optional<wxString>(const wxString& location, const Sink& take);

std::optional<wxString> fetchFromTheWeb(const wxString& location, const Sink& take) {
  const wxURL url(location.BeforeFirst('#'));
  if (url.GetError() != wxURL_NOERR) return std::nullopt;
  WebRequest server;
  server.SetTimeout(serverTimeOut);
  if (!server.get(url)) return std::nullopt;
  server.SetFlags(wxSOCKET_BLOCK);
  if (!drain(server, take, server.announcedSize().value_or(kUntilClosed))) return std::nullopt;
  return server.GetContentType();
}

std::string unescaped(const wxString& part) { return fromToolkit(wxURI::Unescape(part)); }

std::optional<wxString> fetchByFtp(const wxString& location, const Sink& take) {
  const wxURI uri(location.BeforeFirst('#'));
  unsigned port = FtpConnection::port;
  if (uri.HasPort() && (!uri.GetPort().ToUInt(&port) || !std::in_range<uint16_t>(port))) {
    return std::nullopt;
  }
  std::optional<FtpConnection::Login> login;
  if (uri.HasUserInfo()) login = {unescaped(uri.GetUser()), unescaped(uri.GetPassword())};
  FtpConnection server;
  const bool whole =
      server.open(fromToolkit(uri.GetServer()), login, static_cast<uint16_t>(port)) &&
      server.download(unescaped(uri.GetPath()), take);
  return whole ? std::optional(wxString()) : std::nullopt;
}

Fetch* fetcherFor(const wxString& location) {
  if (isWeb(location)) return fetchFromTheWeb;
  return isFtp(location) ? fetchByFtp : nullptr;
}

// The location of the resource, as the toolkit's handler takes it from what it is given: without
// the anchor, and with the slashes that name a server.
wxString resourceLocation(const wxString& protocol, const wxString& location) {
  const wxString withoutAnchor = location.BeforeLast('#');
  wxString rest = (withoutAnchor.empty() ? location : withoutAnchor).AfterFirst(':');
  if (!rest.StartsWith("//")) rest.Prepend(rest.StartsWith("/") ? "/" : "//");
  if (!rest.Mid(2).Contains("/")) rest << '/';
  return protocol + ":" + rest;
}

// What the file system fetches waits here, not in memory: it may be a large archive of which one
// small member is read. The file is gone with this object.
class TemporaryFile {
 public:
  // Made anew, under a name that nobody can guess, in the system's temporary folder.
  TemporaryFile() {
    wxFFile made;
    path_ = wxFileName::CreateTempFileName(kPrefix, &made);
    written_.reset(made.Detach());
  }
  ~TemporaryFile() {
    // An open file cannot be removed everywhere.
    written_.reset();
    if (!path_.empty()) wxRemoveFile(path_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const wxString& path() const { return path_; }
  std::FILE* written() { return written_.get(); }
  // A full disk may only show when the last buffer is written. Closed either way.
  bool close() { return written_ && std::fclose(written_.release()) == 0; }

 private:
  static constexpr char kPrefix[] = "loomhall-";

  os::File written_;
  wxString path_;  // empty if the file could not be made
};

// The stream owns the file that it reads, which is whole before the stream is made.
struct HeldFile {
  std::unique_ptr<TemporaryFile> file;
};

class HeldFileStream final : private HeldFile, public wxFFileInputStream {
 public:
  explicit HeldFileStream(std::unique_ptr<TemporaryFile> held)
      : HeldFile{std::move(held)}, wxFFileInputStream(file->path()) {}
};

// The file system keeps its list of handlers to itself, and to the classes derived from it.
struct HandlerList : wxFileSystem {
  static std::vector<wxFileSystemHandler*> all() {
    std::vector<wxFileSystemHandler*> handlers;
    for (auto node = m_Handlers.GetFirst(); node; node = node->GetNext()) {
      handlers.push_back(static_cast<wxFileSystemHandler*>(node->GetData()));
    }
    return handlers;
  }
};

}  // namespace

void ServerFileSystemHandler::install() {
  for (wxFileSystemHandler* const other : HandlerList::all()) {
    // The toolkit's module deletes its own handler only if it finds it still in the list.
    if (other->CanOpen("http://server/") || other->CanOpen("ftp://server/")) {
      delete wxFileSystem::RemoveHandler(other);
    }
  }
  wxFileSystem::AddHandler(new ServerFileSystemHandler);
}

bool isOnServer(const wxString& location) {
  return (isWeb(location) || isFtp(location)) && !location.AfterFirst('#').Contains(":");
}

std::optional<ServerResource> fetchFromServer(const wxString& location) {
  Fetch* const fetch = fetcherFor(location);
  std::string bytes;
  const std::optional<wxString> type = fetch ? fetch(location, appendTo(bytes)) : std::nullopt;
  if (!type) return std::nullopt;
  return ServerResource{std::move(bytes), *type};
}

bool ServerFileSystemHandler::CanOpen(const wxString& location) {
  const wxString protocol = GetProtocol(location);
  return protocol == "http" || protocol == "ftp";
}

wxFSFile* ServerFileSystemHandler::OpenFile(wxFileSystem& /*fileSystem*/,
                                            const wxString& location) {
  const wxString resource = resourceLocation(GetProtocol(location), location);
  Fetch* const fetch = fetcherFor(resource);
  if (!fetch) return nullptr;
  // A temporary folder that takes no file fails the location as a server does, without a word.
  const wxLogNull quiet;
  auto held = std::make_unique<TemporaryFile>();
  if (held->path().empty()) return nullptr;
  const std::optional<wxString> fetched = fetch(resource, writeTo(held->written()));
  if (!fetched || !held->close()) return nullptr;
  auto stream = std::make_unique<HeldFileStream>(std::move(held));
  if (!stream->IsOk()) return nullptr;
  // A type is followed by its parameters, such as "; charset=utf-8".
  const wxString type = fetched->BeforeFirst(';').Trim();
  return new wxFSFile(stream.release(), resource, type, GetAnchor(location), wxDateTime::Now());
}

}  // namespace gui
