#include "platform/os/socket_send.h"

#include <gtest/gtest.h>
#include <wx/socket.h>

#include <memory>
#include <string>

#include "tests/guiprims/support/toolkit_session.h"

namespace {

constexpr wxSocketFlags kBlocking = wxSOCKET_BLOCK | wxSOCKET_WAITALL;

os::SocketHandle handle(const wxSocketBase& socket) {
  return static_cast<os::SocketHandle>(socket.GetSocket());
}

// A socket that blocks in the system, towards a peer that reads nothing: a send that waited for
// room would never come back.
TEST(SendWithoutWaiting, TakesWhatFitsAndThenNothingUntilThePeerGoes) {
  const ToolkitSession session;
  wxIPV4address local;
  local.Hostname("127.0.0.1");
  local.Service(0);
  wxSocketServer server(local, kBlocking);
  ASSERT_TRUE(server.IsOk() && server.GetLocal(local));
  wxSocketClient client(kBlocking);
  ASSERT_TRUE(client.Connect(local));
  std::unique_ptr<wxSocketBase> peer(server.Accept(true));
  ASSERT_TRUE(peer);

  const std::string block(1 << 20, 'x');
  size_t taken = 0;
  for (std::optional<size_t> sent; (sent = os::sendWithoutWaiting(handle(client), block)) != 0;) {
    ASSERT_TRUE(sent);
    taken += *sent;
  }
  EXPECT_GT(taken, 0U);
  EXPECT_EQ(os::sendWithoutWaiting(handle(client), block), 0U);

  // Unread bytes make the peer's close a reset.
  peer.reset();
  std::optional<size_t> sent = 0;
  for (int tries = 0; sent && tries < 100; ++tries) {
    client.WaitForWrite(1);
    sent = os::sendWithoutWaiting(handle(client), block);
  }
  EXPECT_EQ(sent, std::nullopt);
}

}  // namespace
