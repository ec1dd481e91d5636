#include "guiprims/system/web_request.h"

#include <wx/app.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "guiprims/system/server_limits.h"

namespace gui {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr unsigned long kWebPort = 80;

// Of the reply's headers, only these are kept, so that a server that sends many holds no more.
constexpr const char* kLength = "Content-Length";
constexpr const char* kType = "Content-Type";

// The toolkit's client takes a reply's bytes as characters of the same codes.
wxString toCharacters(std::string_view bytes) {
  return wxString::From8BitData(bytes.data(), bytes.size());
}

// Where HTTP_PROXY names one as host:port, the web is reached through that proxy, as the toolkit's
// own client reaches it.
std::optional<wxIPV4address> proxyFromEnvironment() {
  wxString named;
  if (!wxGetEnv("HTTP_PROXY", &named) || !named.Contains(':')) return std::nullopt;
  wxIPV4address proxy;
  if (!proxy.Hostname(named.BeforeFirst(':')) || !proxy.Service(named.AfterFirst(':'))) {
    return std::nullopt;
  }
  return proxy;
}

// As the toolkit's client names the server for a request that goes to it directly: with the port,
// unless that is the web's own.
wxString hostHeader(const wxURL& location) {
  wxString host = location.GetServer();
  unsigned long port = 0;
  if (location.GetPort().ToULong(&port) && port != kWebPort) host << ':' << port;
  return host;
}

}  // namespace

bool WebRequest::get(const wxURL& location) {
  if (location.HasUserInfo()) {
    const wxString& userInfo = location.GetUserInfo();
    SetUser(wxURI::Unescape(userInfo.BeforeFirst(':')));
    if (userInfo.Contains(':')) SetPassword(wxURI::Unescape(userInfo.AfterFirst(':')));
  }
  const std::optional<wxIPV4address> proxy = proxyFromEnvironment();
  wxIPV4address address;
  if (proxy) {
    // The proxy finds the server, and is asked for the whole location.
    address = *proxy;
    SetHeader("Host", hostHeader(location));
  } else {
    if (!address.Hostname(location.GetServer())) return false;
    address.Service(location.GetPort());
    // This only names the server, and the Host header after it.
    Connect(address);
  }
  if (!wxProtocol::Connect(address)) return false;

  if (GetHeader("User-Agent").empty()) SetHeader("User-Agent", wxVERSION_STRING);
  if (!m_username.empty() || !m_password.empty()) {
    SetHeader("Authorization", GenerateAuthString(m_username, m_password));
  }
  wxString path;
  if (proxy) {
    path << "http://" << location.GetServer();
    if (location.HasPort()) path << ":" << location.GetPort();
  }
  path << (location.GetPath().empty() ? wxString("/") : location.GetPath());
  if (location.HasQuery()) path += "?" + location.GetQuery();

  SaveState();
  // Waiting lets events run only where there is a loop to run them.
  const bool withEvents = wxIsMainThread() && wxApp::IsMainLoopRunning();
  SetFlags((withEvents ? wxSOCKET_NONE : wxSOCKET_BLOCK) | wxSOCKET_WAITALL);
  Notify(false);
  // A server that reads none of it is left at the time-out; one that breaks off may have said why.
  const bool answered = sendAll(*this, request(path)) != Sent::kTimedOut && readHead();
  RestoreState();
  return answered;
}

std::optional<uint64_t> WebRequest::announcedSize() const { return announced_; }

// The request line, and each header as the toolkit's client writes it, in the system's encoding.
std::string WebRequest::request(const wxString& path) const {
  std::string bytes(("GET " + path + " HTTP/1.0\r\n").utf8_str());
  for (const auto& header : m_headers) {
    const wxString line = wxString::Format("%s: %s\r\n", header.first, header.second);
    // Its conversion lives as long as the line does.
    const wxScopedCharBuffer converted = line.mb_str();
    if (converted.data() != nullptr) bytes += converted.data();
  }
  return bytes.append(kLineBreak);
}

// As the toolkit's client reads it: a reply without a status line is all body, of no size
// announced, and its first line is lost; a status other than 1xx, 2xx or 3xx is refused.
bool WebRequest::readHead() {
  ClearHeaders();
  announced_.reset();
  // The head as a whole is bound, in bytes and in time, for short lines without end, however slowly
  // they come, would hold the host for as long as the server likes.
  size_t budget = longestServerReply;
  const Deadline deadline(*this);
  const std::optional<std::string> status = readLine(budget, deadline);
  if (!status) return false;
  if (status->find("HTTP/") == std::string::npos) {
    m_headers["Content-Length"] = "-1";
    m_headers["Content-Type"] = "none/none";
    return true;
  }
  wxStringTokenizer words(toCharacters(*status), " ");
  words.GetNextToken();
  const wxString code = words.GetNextToken();
  m_http_response = wxAtoi(code);
  if (code.empty() || code[0] < '1' || code[0] > '3') return false;
  for (;;) {
    const std::optional<std::string> line = readLine(budget, deadline);
    if (!line) return false;
    if (line->empty()) return readAnnouncedSize();
    const wxString header = toCharacters(*line);
    const wxString name = header.BeforeFirst(':');
    const wxString value = header.AfterFirst(':').Strip(wxString::both);
    // Sizes named in several headers are taken together, as the elements of one list.
    if (name.CmpNoCase(kLength) == 0) {
      wxString& sizes = m_headers[kLength];
      sizes = sizes.empty() ? value : sizes + "," + value;
    } else if (name.CmpNoCase(kType) == 0) {
      m_headers[kType] = value;
    }
  }
}

// A size that does not parse, or that is too large to count, fails the reply as a broken one does:
// taken as less, it would pass a body cut short for whole. So do sizes that differ. A size named
// more than once counts once, and an empty element of the list, or an empty header, names none.
bool WebRequest::readAnnouncedSize() {
  const auto length = m_headers.find(kLength);
  if (length == m_headers.end()) return true;
  wxStringTokenizer elements(length->second, ",");
  while (elements.HasMoreTokens()) {
    const wxString element = elements.GetNextToken().Strip(wxString::both);
    if (element.empty()) continue;
    const wxScopedCharBuffer digits = element.To8BitData();
    const std::optional<uint64_t> size = readCount({digits.data(), digits.length()});
    if (!size || *size == kUntilClosed || (announced_ && *announced_ != *size)) return false;
    announced_ = size;
  }
  return true;
}

// A line ends with CR LF, which is left out; a LF alone is part of it. It comes from no more than
// `budget` bytes, which it takes from it, before the deadline.
std::optional<std::string> WebRequest::readLine(size_t& budget, const Deadline& deadline) {
  std::string line;
  std::array<char, 4096> block;
  while (budget > 0 && deadline.waitForRead(*this)) {
    // Peeking takes no more than the socket holds already, and leaves what follows the line.
    const auto room = static_cast<wxUint32>(std::min(block.size(), budget));
    const std::string_view seen(block.data(), Peek(block.data(), room).LastCount());
    if (seen.empty()) return std::nullopt;
    const bool endsAcross = line.ends_with('\r') && seen.front() == '\n';
    const size_t end = endsAcross ? 1 : seen.find(kLineBreak);
    const size_t taken =
        end == seen.npos ? seen.size() : end + (endsAcross ? 0 : kLineBreak.size());
    if (Read(block.data(), static_cast<wxUint32>(taken)).LastCount() != taken) return std::nullopt;
    budget -= taken;
    line.append(block.data(), taken);
    if (end != seen.npos) {
      line.resize(line.size() - kLineBreak.size());
      return line;
    }
  }
  return std::nullopt;
}

}  // namespace gui
