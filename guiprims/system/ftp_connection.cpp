#include "guiprims/system/ftp_connection.h"

#include <wx/log.h>

#include <array>
#include <charconv>
#include <optional>
#include <sstream>

#include "guiprims/system/server_limits.h"
#include "guiprims/toolkit/text.h"

namespace gui {
namespace {

constexpr wxSocketFlags kWithoutEvents = wxSOCKET_BLOCK | wxSOCKET_WAITALL_WRITE;
constexpr size_t kReplyCodeLength = 4;  // with its blank

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

bool writeAll(wxSocketBase& socket, std::string_view bytes) {
  const auto count = static_cast<wxUint32>(bytes.size());
  return socket.Write(bytes.data(), count).LastWriteCount() == count;
}

std::string replyText(const wxString& reply) { return fromToolkit(reply.Mid(kReplyCodeLength)); }

// The reply to PASV holds six numbers, such as (127,0,0,1,200,21): an address and then the port.
// Only the port is taken. The data connection goes to the server of the control connection, for
// the address that a server names may be one it is not reached at, or somebody else's.
std::optional<uint16_t> readPassivePort(const std::string& reply) {
  const char* const end = reply.data() + reply.size();
  const char* next = reply.data() + std::min(reply.find_first_of("0123456789"), reply.size());
  std::array<uint8_t, 6> bytes{};
  for (uint8_t& byte : bytes) {
    const auto parsed = std::from_chars(next, end, byte);
    if (parsed.ec != std::errc()) return std::nullopt;
    next = parsed.ptr == end ? end : parsed.ptr + 1;
  }
  return static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
}

// A size in bytes, and nothing else.
std::optional<uint64_t> readSize(std::string_view digits) {
  uint64_t size = 0;
  const char* const end = digits.data() + digits.size();
  const auto parsed = std::from_chars(digits.data(), end, size);
  return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(size) : std::nullopt;
}

// A server may announce the size of a download in the reply that starts it, as "(1000 bytes)".
std::optional<uint64_t> announcedSize(std::string_view reply) {
  const size_t end = reply.rfind(" bytes)");
  const size_t start = reply.rfind('(', end);
  if (end == reply.npos || start == reply.npos) return std::nullopt;
  return readSize(reply.substr(start + 1, end - start - 1));
}

}  // namespace

FtpConnection::FtpConnection() {
  SetFlags(kWithoutEvents);
  SetTimeout(serverTimeOut);
}

bool FtpConnection::open(const std::string& host, const std::optional<Login>& login, uint16_t at) {
  const Login as = login.value_or(Login{fromToolkit(m_username), fromToolkit(m_password)});
  if (host.empty() || hasLineBreak(as.user) || hasLineBreak(as.password)) return false;
  const wxLogNull quiet;
  wxIPV4address address;
  if (!address.Hostname(toToolkit(host)) || !address.Service(at)) return false;
  if (!wxProtocol::Connect(address) || nextReply() != Reply::kDone) return false;
  const Reply toUser = send("USER", as.user);
  return (toUser == Reply::kTellMore ? send("PASS", as.password) : toUser) == Reply::kDone;
}

bool FtpConnection::request(std::string_view verb, std::string_view name) {
  return send(verb, name) == Reply::kDone;
}

bool FtpConnection::rename(std::string_view from, std::string_view to) {
  return !hasLineBreak(to) && send("RNFR", from) == Reply::kTellMore && request("RNTO", to);
}

int32_t FtpConnection::size(std::string_view name) {
  int32_t size = -1;
  if (request("TYPE", "I") && request("SIZE", name)) {
    const std::string text = replyText(GetLastResult());
    std::from_chars(text.data(), text.data() + text.size(), size);
  }
  return size;
}

std::vector<std::string> FtpConnection::list(std::string_view verb, std::string_view wildcard) {
  std::string bytes;
  if (!receive(verb, wildcard, appendTo(bytes))) return {};
  std::istringstream listing(bytes);
  std::vector<std::string> lines;
  for (std::string line; std::getline(listing, line);) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Whatever the server's verdict, a download that ends short of the size that the reply starting it
// announced has failed.
bool FtpConnection::download(std::string_view name, const Sink& take) {
  if (!request("TYPE", "I")) return false;
  return transfer("RETR", name, [&](wxSocketBase& socket) {
    const uint64_t announced = announcedSize(replyText(GetLastResult())).value_or(0);
    uint64_t received = 0;
    const bool ended = drain(socket, [&](std::string_view bytes) {
      received += bytes.size();
      return take(bytes);
    });
    return ended && received >= announced;
  });
}

bool FtpConnection::upload(std::string_view name, wxInputStream& source) {
  return request("TYPE", "I") && transfer("STOR", name, [&](wxSocketBase& socket) {
           return drain(source, [&](std::string_view bytes) { return writeAll(socket, bytes); }) &&
                  source.GetLastError() != wxSTREAM_READ_ERROR;
         });
}

FtpConnection::Reply FtpConnection::send(std::string_view verb, std::string_view argument) {
  if (hasLineBreak(argument) || m_bEncounteredError) return Reply::kNone;
  std::string line(verb);
  if (!argument.empty()) line.append(" ").append(argument);
  return writeAll(*this, line + "\r\n") ? nextReply() : Reply::kNone;
}

// A reply may repeat a name, and the toolkit's own reader takes only ASCII.
wxProtocolError FtpConnection::ReadLine(wxString& line) {
  std::string bytes;
  for (char byte = 0; byte != '\n';) {
    // A socket that blocks in the system would wait for a silent server for ever.
    if (!WaitForRead() || Read(&byte, 1).LastReadCount() != 1) return wxPROTO_NETERR;
    if (byte != '\r' && byte != '\n') bytes += byte;
  }
  line = toToolkit(bytes);
  return wxPROTO_NOERR;
}

std::unique_ptr<wxSocketClient> FtpConnection::openDataSocket() {
  const std::optional<uint16_t> dataPort =
      send("PASV") == Reply::kDone ? readPassivePort(replyText(GetLastResult())) : std::nullopt;
  wxIPV4address address;
  if (!dataPort || !GetPeer(address) || !address.Service(*dataPort)) return nullptr;
  auto socket = std::make_unique<wxSocketClient>(kWithoutEvents);
  socket->SetTimeout(GetTimeout());
  return socket->Connect(address) ? std::move(socket) : nullptr;
}

bool FtpConnection::transfer(std::string_view verb, std::string_view name,
                             const std::function<bool(wxSocketBase&)>& carry) {
  std::unique_ptr<wxSocketClient> socket = openDataSocket();
  if (!socket || send(verb, name) != Reply::kStarting) return false;
  const bool carried = carry(*socket);
  // The server's verdict comes once the data socket is closed, and is read whatever has happened,
  // or it would be taken for the reply to the next command.
  socket.reset();
  return nextReply() == Reply::kDone && carried;
}

bool FtpConnection::receive(std::string_view verb, std::string_view name, const Sink& take) {
  return transfer(verb, name, [&](wxSocketBase& socket) { return drain(socket, take); });
}

}  // namespace gui
