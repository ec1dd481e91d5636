#include "guiprims/system/server_resources.h"

#include <wx/datetime.h>
#include <wx/mstream.h>
#include <wx/uri.h>
#include <wx/url.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "guiprims/system/ftp_connection.h"
#include "guiprims/system/server_limits.h"
#include "guiprims/system/streams.h"
#include "guiprims/system/web_request.h"
#include "guiprims/toolkit/text.h"

namespace gui {
namespace {

constexpr size_t kNoSizeAnnounced = ~size_t{0};

bool isWeb(const wxString& location) { return location.Lower().StartsWith("http:"); }
bool isFtp(const wxString& location) { return location.Lower().StartsWith("ftp:"); }

std::optional<ServerResource> fetchFromTheWeb(const wxString& location) {
  const wxURL url(location.BeforeFirst('#'));
  if (url.GetError() != wxURL_NOERR) return std::nullopt;
  WebRequest server;
  server.SetTimeout(serverTimeOut);
  if (!server.get(url)) return std::nullopt;
  server.SetFlags(wxSOCKET_BLOCK);
  const size_t announced = server.announcedSize();
  std::string bytes;
  if (!drain(server, appendTo(bytes), announced == kNoSizeAnnounced ? kUntilClosed : announced)) {
    return std::nullopt;
  }
  return ServerResource{std::move(bytes), server.GetContentType()};
}

std::string unescaped(const wxString& part) { return fromToolkit(wxURI::Unescape(part)); }

std::optional<ServerResource> fetchByFtp(const wxString& location) {
  const wxURI uri(location.BeforeFirst('#'));
  unsigned port = FtpConnection::port;
  if (uri.HasPort() && (!uri.GetPort().ToUInt(&port) || !std::in_range<uint16_t>(port))) {
    return std::nullopt;
  }
  std::optional<FtpConnection::Login> login;
  if (uri.HasUserInfo()) login = {unescaped(uri.GetUser()), unescaped(uri.GetPassword())};
  FtpConnection server;
  std::string bytes;
  const bool whole =
      server.open(fromToolkit(uri.GetServer()), login, static_cast<uint16_t>(port)) &&
      server.download(unescaped(uri.GetPath()), appendTo(bytes));
  return whole ? std::optional(ServerResource{std::move(bytes), {}}) : std::nullopt;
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

// The stream owns the bytes that it gives, which are there before it is made.
struct HeldBytes {
  std::string bytes;
};

class HeldBytesStream final : private HeldBytes, public wxMemoryInputStream {
 public:
  explicit HeldBytesStream(std::string held)
      : HeldBytes{std::move(held)}, wxMemoryInputStream(bytes.data(), bytes.size()) {}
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
  if (isWeb(location)) return fetchFromTheWeb(location);
  return isFtp(location) ? fetchByFtp(location) : std::nullopt;
}

bool ServerFileSystemHandler::CanOpen(const wxString& location) {
  const wxString protocol = GetProtocol(location);
  return protocol == "http" || protocol == "ftp";
}

wxFSFile* ServerFileSystemHandler::OpenFile(wxFileSystem& /*fileSystem*/,
                                            const wxString& location) {
  const wxString resource = resourceLocation(GetProtocol(location), location);
  std::optional<ServerResource> fetched = fetchFromServer(resource);
  if (!fetched) return nullptr;
  // A type is followed by its parameters, such as "; charset=utf-8".
  const wxString type = fetched->type.BeforeFirst(';').Trim();
  return new wxFSFile(new HeldBytesStream(std::move(fetched->bytes)), resource, type,
                      GetAnchor(location), wxDateTime::Now());
}

}  // namespace gui
