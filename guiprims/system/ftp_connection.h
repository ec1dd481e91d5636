// A connection to an FTP server.
//
// The toolkit's client holds the connection. Commands, replies and transfers are made here, because
// its own read '%' in a name as an escape, garble names outside ASCII, let events run that could
// destroy the connection under them, stay busy for ever after a broken transfer, and take a reply
// of any length.
#pragma once

#include <wx/protocol/ftp.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guiprims/system/streams.h"

namespace gui {

// No request is sent whose name has a line break in it.
class FtpConnection final : public wxFTP {
 public:
  struct Login {
    std::string user;
    std::string password;
  };

  // Where servers are looked for. Lisp has no say in this.
  static inline uint16_t port = 21;

  FtpConnection();
  ~FtpConnection() override;
  FtpConnection(const FtpConnection&) = delete;
  FtpConnection& operator=(const FtpConnection&) = delete;

  // Sends QUIT, and reads its reply as every other reply is read; after a failure, waits for
  // nothing, and after a command that went only in part, sends nothing.
  bool Close() override;

  // Without a login, as the anonymous user.
  bool open(const std::string& host, const std::optional<Login>& login, uint16_t at = port);

  // Whether the server carried it out.
  bool request(std::string_view verb, std::string_view name);
  bool rename(std::string_view from, std::string_view to);

  // -1 if the server gives none that 32 bits hold.
  int32_t size(std::string_view name);

  // The lines that LIST or NLST gives; none after a failure.
  std::vector<std::string> list(std::string_view verb, std::string_view wildcard);

  // Both are true only if every byte went across and the server says so too.
  bool download(std::string_view name, const Sink& take);
  bool upload(std::string_view name, wxInputStream& source);

 private:
  // The first digit of a reply.
  enum class Reply : char { kNone = 0, kStarting = '1', kDone = '2', kTellMore = '3' };

  // What became of a transfer on its data connection.
  enum class Carried {
    kAll,     // every byte, as far as this end can tell
    kFailed,  // this end gave up, or the server ended early or refused the rest: it will say so
    kLost,    // the data connection fell silent for the time-out
  };

  Reply nextReply();
  std::optional<std::string> readLine(size_t& budget, const Deadline& deadline);
  Reply send(std::string_view verb, std::string_view argument = {});

  std::unique_ptr<wxSocketClient> openDataSocket();
  bool transfer(std::string_view verb, std::string_view name,
                const std::function<Carried(wxSocketBase&)>& carry);
  static Carried takeAll(wxSocketBase& socket, const Sink& take);
  bool receive(std::string_view verb, std::string_view name, const Sink& take);

  // Whether a command went only in part: the server may take whatever follows for its end.
  bool commandCut_ = false;
};

}  // namespace gui
