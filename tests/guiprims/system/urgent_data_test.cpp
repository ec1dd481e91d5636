// Servers that send a byte of urgent data, which stays marked until it is read, where the client
// waits for something else.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "guiprims/system/ftp_connection.h"
#include "guiprims/system/server_limits.h"
#include "tests/guiprims/support/python_server.h"
#include "tests/guiprims/support/toolkit_session.h"

namespace {

// Far longer than the time-out, far shorter than the servers hold a connection that they read no
// more.
constexpr auto kBound = std::chrono::seconds(20);
// A reply after the byte came whole each time, in runs that once lost it in two of five.
constexpr int kRuns = 5;

// The byte wakes no wait for room or for a reply: a request of a long location, and an upload, that
// the server reads no more fail at the time-out, and a reply that follows the byte comes whole.
TEST(UrgentData, WakesNoWaitForAnythingElse) {
  ToolkitSession session;
  const PythonServer servers(CASES_FOLDER "/urgent.py");
  if (!servers.missing().empty()) GTEST_SKIP() << servers.missing();
  ASSERT_FALSE(servers.line().empty()) << "the servers did not start";
  std::istringstream ports(servers.line());
  int webPort = 0;
  ports >> webPort >> gui::FtpConnection::port;
  gui::serverTimeOut = 1;
  const std::string web = "http://127.0.0.1:" + std::to_string(webPort) + "/";
  // More than the sockets hold.
  std::filesystem::resize_file(session.scratch().write("local", ""), 40 << 20);
  struct Case {
    std::string call;
    const char* answer;
  };
  std::vector<Case> cases = {
      {"(wx-get-url-as-string (string-append \"" + web + "\" (make-string 33554432 #\\x)))",
       "() -2"},
      {R"((let* ((connection (wx-ftp-connect "127.0.0.1" "ann" "secret"))
                 (status (wx-ftp-upload-file connection (string-append *scratch* "local") "urgent")))
            (wx-ftp-destroy connection)
            status))",
       "0"},
  };
  cases.insert(cases.end(), kRuns,
               Case{"(wx-get-url-as-string \"" + web + "hello\")", R"("hello" 0)"});
  for (const Case& each : cases) {
    SCOPED_TRACE(each.call.substr(0, 100));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(session.eval(each.call), each.answer);
    EXPECT_LT(std::chrono::steady_clock::now() - started, kBound);
  }
}

}  // namespace
