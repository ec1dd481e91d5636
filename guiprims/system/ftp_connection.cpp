#include "guiprims/system/ftp_connection.h"

#include <wx/log.h>

#include <array>
#include <charconv>
#include <optional>
#include <sstream>

#include "guiprims/system/server_limits.h"
#include "guiprims/toolkit/text.h"
#include "platform/os/socket_send.h"
#include "platform/os/socket_wait.h"

namespace gui {
namespace {

constexpr wxSocketFlags kWithoutEvents = wxSOCKET_BLOCK | wxSOCKET_WAITALL_WRITE;
constexpr size_t kReplyCodeLength = 4;  // with its blank

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

bool writeAll(wxSocketBase& socket, std::string_view bytes) {
  return sendAll(socket, bytes) == Sent::kAll;
}

// Its code, and then a blank or, where more lines follow, a dash.
bool startsReply(std::string_view line) {
  return line.size() >= kReplyCodeLength &&
         (line[kReplyCodeLength - 1] == ' ' || line[kReplyCodeLength - 1] == '-');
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

// A server may announce the size of a download in the reply that starts it, as "(1000 bytes)".
std::optional<uint64_t> announcedSize(std::string_view reply) {
  const size_t end = reply.rfind(" bytes)");
  const size_t start = reply.rfind('(', end);
  if (end == reply.npos || start == reply.npos) return std::nullopt;
  return readCount(reply.substr(start + 1, end - start - 1));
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
// announced has failed. Many servers name none there, and then their answer to SIZE stands for it;
// what neither names is not checked.
bool FtpConnection::download(std::string_view name, const Sink& take) {
  if (!request("TYPE", "I")) return false;
  const std::optional<uint64_t> sizeAnswered =
      request("SIZE", name) ? readCount(replyText(GetLastResult())) : std::nullopt;
  return transfer("RETR", name, [&](wxSocketBase& socket) {
    const uint64_t announced =
        announcedSize(replyText(GetLastResult())).value_or(sizeAnswered.value_or(0));
    uint64_t received = 0;
    const Carried carried = takeAll(socket, [&](std::string_view bytes) {
      received += bytes.size();
      return take(bytes);
    });
    return carried == Carried::kAll && received < announced ? Carried::kFailed : carried;
  });
}

bool FtpConnection::upload(std::string_view name, wxInputStream& source) {
  return request("TYPE", "I") && transfer("STOR", name, [&](wxSocketBase& socket) {
           Sent sent = Sent::kAll;
           drain(source, [&](std::string_view bytes) {
             sent = sendAll(socket, bytes);
             return sent == Sent::kAll;
           });
           // A server that refuses the rest, as one whose disk is full does, says why at once.
           if (sent == Sent::kTimedOut) return Carried::kLost;
           if (sent == Sent::kRefused) return Carried::kFailed;
           return source.GetLastError() == wxSTREAM_READ_ERROR ? Carried::kFailed : Carried::kAll;
         });
}

FtpConnection::Reply FtpConnection::send(std::string_view verb, std::string_view argument) {
  if (hasLineBreak(argument) || m_bEncounteredError) return Reply::kNone;
  std::string line(verb);
  if (!argument.empty()) line.append(" ").append(argument);
  if (writeAll(*this, line + "\r\n")) return nextReply();
  // Part of it may be on its way, and the next command would be taken for its end.
  m_bEncounteredError = true;
  commandCut_ = true;
  return Reply::kNone;
}

FtpConnection::~FtpConnection() { FtpConnection::Close(); }

// QUIT goes also to a connection that has failed, but only if there is room for it at once, and no
// reply is waited for: its server may have stopped reading, and a second time-out would be spent on
// it. Where a command went only in part, nothing follows it, for QUIT would be taken for its end.
bool FtpConnection::Close() {
  constexpr std::string_view kQuit = "QUIT\r\n";
  if (IsConnected() && !commandCut_) {
    if (m_bEncounteredError) {
      os::sendWithoutWaiting(systemHandle(*this), kQuit);
    } else if (writeAll(*this, kQuit)) {
      nextReply();
    }
  }
  return wxSocketClient::Close();
}

// One line "xyz text", or the lines from "xyz-text" to one that begins "xyz ". The toolkit's own
// reader takes only ASCII, where a reply may repeat a name, and lines of any length. A reply longer
// than `longestServerReply` fails as a broken connection does, for nothing more is held, and one
// that takes longer than the time-out fails as a silent one does, however often its server speaks.
FtpConnection::Reply FtpConnection::nextReply() {
  if (m_bEncounteredError) return Reply::kNone;
  size_t budget = longestServerReply;
  const Deadline deadline(*this);
  std::optional<std::string> line = readLine(budget, deadline);
  if (line && !startsReply(*line)) {
    m_lastResult = toToolkit(*line);
    return Reply::kNone;
  }
  const std::string lastStart = line ? line->substr(0, kReplyCodeLength - 1) + ' ' : "";
  std::string reply = line.value_or("");
  while (line && !line->starts_with(lastStart)) {
    line = readLine(budget, deadline);
    if (line) reply.append("\n").append(*line);
  }
  if (!line) {
    m_bEncounteredError = true;
    return Reply::kNone;
  }
  m_lastResult = toToolkit(reply);
  return static_cast<Reply>(reply.front());
}

// A line without its break, from no more than `budget` bytes, which it takes from it, before the
// deadline.
std::optional<std::string> FtpConnection::readLine(size_t& budget, const Deadline& deadline) {
  std::string bytes;
  while (bytes.empty() || bytes.back() != '\n') {
    char byte = 0;
    // A socket that blocks in the system would wait for a silent server for ever.
    if (budget == 0 || !deadline.waitForRead(*this) || Read(&byte, 1).LastReadCount() != 1) {
      return std::nullopt;
    }
    --budget;
    bytes += byte;
  }
  std::erase(bytes, '\r');
  bytes.pop_back();
  return bytes;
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
                             const std::function<Carried(wxSocketBase&)>& carry) {
  std::unique_ptr<wxSocketClient> socket = openDataSocket();
  if (!socket || send(verb, name) != Reply::kStarting) return false;
  const Carried carried = carry(*socket);
  socket.reset();
  // The server's verdict comes once the data socket is closed, and is read, or it would be taken
  // for the reply to the next command. Once the data connection has failed, so has the transfer:
  // its verdict, which may cost another time-out, is not waited for, and no command follows.
  if (carried == Carried::kLost) {
    m_bEncounteredError = true;
    return false;
  }
  return nextReply() == Reply::kDone && carried == Carried::kAll;
}

FtpConnection::Carried FtpConnection::takeAll(wxSocketBase& socket, const Sink& take) {
  bool taken = true;
  const bool ended = drain(socket, [&](std::string_view bytes) {
    taken = take(bytes);
    return taken;
  });
  if (ended) return Carried::kAll;
  if (!taken) return Carried::kFailed;
  // A connection that broke off can be read at once, and its server will say so; a silent one
  // cannot. (The wait found nothing that the toolkit holds, so the system alone is asked.)
  return os::waitForSocket(systemHandle(socket), os::SocketReady::kToRead, 0) ? Carried::kFailed
                                                                              : Carried::kLost;
}

bool FtpConnection::receive(std::string_view verb, std::string_view name, const Sink& take) {
  return transfer(verb, name, [&](wxSocketBase& socket) { return takeAll(socket, take); });
}

}  // namespace gui
