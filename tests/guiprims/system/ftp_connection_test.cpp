#include "guiprims/system/ftp_connection.h"

#include <gtest/gtest.h>
#include <wx/socket.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tests/guiprims/support/toolkit_session.h"

namespace {

constexpr wxSocketFlags kBlocking = wxSOCKET_BLOCK | wxSOCKET_WAITALL;
// Seconds: no wait of the client's ends while a test runs.
constexpr long kForever = 3600;
// Seconds that the client waits for room before a command fails.
constexpr long kShortTimeOut = 1;
// Seconds: far longer than a close that waits for nothing takes, however busy the machine.
constexpr long kWatchdog = 30;
// More than the sockets between the two ends hold.
constexpr size_t kLongerThanTheSocketsHold = 64 << 20;

// A connection from an FTP client in a thread of its own, which logs in, hands the connection to
// `use` and then destroys it; and the server's end of it, which has greeted and taken the login and
// reads nothing unless asked to.
class Connected {
 public:
  explicit Connected(const std::function<bool(gui::FtpConnection&)>& use) {
    wxIPV4address local;
    local.Hostname("127.0.0.1");
    local.Service(0);
    listener_ = std::make_unique<wxSocketServer>(local, kBlocking);
    if (!listener_->IsOk() || !listener_->GetLocal(local)) return;
    const auto port = static_cast<uint16_t>(local.Service());
    client_ = std::async(std::launch::async, [use, port] {
      auto connection = std::make_unique<gui::FtpConnection>();
      if (!connection->open("127.0.0.1", std::nullopt, port)) return false;
      const bool used = use(*connection);
      connection.reset();
      return used;
    });
    server_.reset(listener_->Accept(true));
    if (!server_) return;
    server_->SetTimeout(kWatchdog);
    say("220 ready\r\n230 in\r\n");
  }

  ~Connected() { letGo(); }
  Connected(const Connected&) = delete;
  Connected& operator=(const Connected&) = delete;

  bool ok() const { return server_ != nullptr; }

  // Whether the client has destroyed its connection, or gives up waiting for it.
  bool destroyedInTime() const {
    return client_.wait_for(std::chrono::seconds(kWatchdog)) == std::future_status::ready;
  }

  // What `use` answered. The server's end closes first, which ends any wait of the client's: its
  // unread bytes make the close a reset.
  bool used() {
    letGo();
    return client_.get();
  }

  // All that the client sends until it goes.
  std::string heardUntilGone() {
    std::string bytes;
    std::array<char, 65536> block;
    while (const wxUint32 count = server_->Read(block.data(), block.size()).LastCount()) {
      bytes.append(block.data(), count);
    }
    return bytes;
  }

  std::string heard(size_t length) {
    std::string bytes(length, '\0');
    bytes.resize(server_->Read(bytes.data(), static_cast<wxUint32>(length)).LastCount());
    return bytes;
  }

  void say(std::string_view reply) {
    server_->Write(reply.data(), static_cast<wxUint32>(reply.size()));
  }

  // Whether the client sends more, or goes, within so many seconds.
  bool stirs(long seconds) { return server_->WaitForRead(seconds); }

 private:
  void letGo() { server_.reset(); }

  std::unique_ptr<wxSocketServer> listener_;
  std::unique_ptr<wxSocketBase> server_;
  std::future<bool> client_;
};

// A server that stops reading makes a command fail once the time-out has passed without room, and
// the connection with it: QUIT goes then only if there is room for it at once, and no reply is
// waited for.
TEST(FtpConnection, DestroyedAfterAFailedWriteWaitsForNothing) {
  const ToolkitSession session;
  Connected connected([](gui::FtpConnection& connection) {
    connection.SetTimeout(kShortTimeOut);
    const bool failed = !connection.request("MKD", std::string(kLongerThanTheSocketsHold, 'x'));
    connection.SetTimeout(kForever);
    return failed;
  });
  ASSERT_TRUE(connected.ok());
  EXPECT_TRUE(connected.destroyedInTime()) << "it waits for room to send QUIT";
  EXPECT_TRUE(connected.used());
}

// A command that went only in part, because its server stopped reading, is followed by nothing, not
// even where there is room for QUIT once the server reads again: QUIT would be taken for its end.
TEST(FtpConnection, DestroyedAfterACommandWentInPartSaysNothingMore) {
  const ToolkitSession session;
  std::promise<void> failed;
  Connected connected([&failed](gui::FtpConnection& connection) {
    connection.SetTimeout(kShortTimeOut);
    const bool refused = !connection.request("MKD", std::string(kLongerThanTheSocketsHold, 'x'));
    failed.set_value();
    // The server reads again.
    return refused && connection.WaitForWrite(kWatchdog);
  });
  ASSERT_TRUE(connected.ok());
  ASSERT_EQ(failed.get_future().wait_for(std::chrono::seconds(kWatchdog)),
            std::future_status::ready);
  const std::string heard = connected.heardUntilGone();
  const std::string_view start = "USER anonymous\r\nMKD x";
  ASSERT_TRUE(heard.starts_with(start)) << heard.substr(0, start.size());
  EXPECT_EQ(heard.find_first_not_of('x', start.size()), std::string::npos)
      << "it ends " << heard.substr(heard.size() - start.size());
  EXPECT_TRUE(connected.used());
}

// After a reply that did not come, QUIT goes at once, and no reply is waited for.
TEST(FtpConnection, DestroyedAfterAFailedReadSaysQuitAtOnce) {
  const ToolkitSession session;
  Connected connected([](gui::FtpConnection& connection) {
    connection.SetTimeout(kShortTimeOut);
    const bool failed = !connection.request("NOOP", "");
    connection.SetTimeout(kForever);
    return failed;
  });
  ASSERT_TRUE(connected.ok());
  const std::string_view expected = "USER anonymous\r\nNOOP\r\nQUIT\r\n";
  EXPECT_EQ(connected.heard(expected.size()), expected);
  EXPECT_TRUE(connected.destroyedInTime()) << "it waits for the reply to QUIT";
  EXPECT_TRUE(connected.used());
}

TEST(FtpConnection, DestroyedWhileSoundSaysQuitAndWaitsForTheReply) {
  const ToolkitSession session;
  Connected connected([](gui::FtpConnection& connection) {
    connection.SetTimeout(kForever);
    return true;
  });
  ASSERT_TRUE(connected.ok());
  const std::string_view expected = "USER anonymous\r\nQUIT\r\n";
  EXPECT_EQ(connected.heard(expected.size()), expected);
  EXPECT_FALSE(connected.stirs(kShortTimeOut)) << "it went before the reply";
  connected.say("221 bye\r\n");
  EXPECT_TRUE(connected.destroyedInTime());
  EXPECT_TRUE(connected.used());
}

}  // namespace
