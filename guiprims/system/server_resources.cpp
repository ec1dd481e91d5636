#include "guiprims/system/server_resources.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/uri.h>
#include <wx/url.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "guiprims/system/ftp_connection.h"
#include "guiprims/system/server_limits.h"
#include "guiprims/system/streams.h"
#include "guiprims/system/web_request.h"
#include "guiprims/toolkit/text.h"
#include "platform/os/temporary_file.h"

namespace gui {

// What the file system fetches waits in a file, not in memory: it may be a large archive of which
// one small member is read. Nothing of it stays in the temporary folder once it is let go, or once
// the host is killed. Only on Windows does it have a name there meanwhile, drawn at random among
// those that no file has, and no other program may open it by that name.
struct FetchedResource {
  explicit FetchedResource(const std::filesystem::path& folder) : file(folder, "loomhall-") {}

  os::TemporaryFile file;
  wxString type;  // as the server names it, if it does
};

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

// A temporary folder that takes no file fails the location as a server does, without a word.
std::shared_ptr<FetchedResource> fetchIntoFile(const wxString& resource) {
  Fetch* const fetch = fetcherFor(resource);
  if (!fetch) return nullptr;
  std::shared_ptr<FetchedResource> fetched;
  {
    const wxLogNull quiet;
    // As the system names it: the host's narrow paths may lack letters of a user's folder.
    const wxString folder = wxFileName::GetTempDir();
    fetched = std::make_shared<FetchedResource>(
        static_cast<const std::filesystem::path::value_type*>(folder.fn_str()));
  }
  os::TemporaryFile& file = fetched->file;
  if (!file.isOpen()) return nullptr;
  const std::optional<wxString> type =
      fetch(resource, [&file](std::string_view bytes) { return file.write(bytes); });
  if (!type || !file.finish()) return nullptr;
  fetched->type = *type;
  return fetched;
}

// Each stream reads the file from a place of its own, and the file lasts as long as the last of
// them.
class FetchedStream final : public wxInputStream {
 public:
  explicit FetchedStream(std::shared_ptr<const FetchedResource> fetched)
      : fetched_(std::move(fetched)) {}

  wxFileOffset GetLength() const override {
    return static_cast<wxFileOffset>(fetched_->file.size());
  }
  bool IsSeekable() const override { return true; }

 protected:
  size_t OnSysRead(void* buffer, size_t size) override {
    const std::optional<size_t> count =
        fetched_->file.readAt(position_, static_cast<char*>(buffer), size);
    if (!count) {
      m_lasterror = wxSTREAM_READ_ERROR;
      return 0;
    }
    position_ += *count;
    if (*count < size) m_lasterror = wxSTREAM_EOF;
    return *count;
  }
  wxFileOffset OnSysSeek(wxFileOffset offset, wxSeekMode mode) override {
    const wxFileOffset from = mode == wxFromStart     ? 0
                              : mode == wxFromCurrent ? static_cast<wxFileOffset>(position_)
                                                      : GetLength();
    if (offset < -from) return wxInvalidOffset;
    position_ = static_cast<uint64_t>(from + offset);
    return from + offset;
  }
  wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(position_); }

 private:
  const std::shared_ptr<const FetchedResource> fetched_;
  uint64_t position_ = 0;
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

wxIMPLEMENT_DYNAMIC_CLASS(ServerFileSystemHandler, wxFileSystemHandler);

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
  std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
  std::shared_ptr<const FetchedResource> fetched;
  if (const auto found = held_.find(resource); found != held_.end()) fetched = found->second.lock();
  if (!fetched) {
    fetched = fetchIntoFile(resource);
    if (!fetched) return nullptr;
    held_[resource] = fetched;
  }
  // A type is followed by its parameters, such as "; charset=utf-8".
  const wxString type = fetched->type.BeforeFirst(';').Trim();
  return new wxFSFile(new FetchedStream(std::move(fetched)), resource, type, GetAnchor(location),
                      wxDateTime::Now());
}

}  // namespace gui
