// The cases that need servers, a Unix shell or its special files.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "guiprims/system/ftp_connection.h"
#include "guiprims/system/kept_archive.h"
#include "guiprims/system/server_limits.h"
#include "tests/guiprims/support/toolkit_session.h"

namespace {

auto childSignalHandler() {
  struct sigaction action {};
  sigaction(SIGCHLD, nullptr, &action);
  return action.sa_handler;
}

// The FTP servers' files are in the scratch folder's "remote"; *FTP*, *FTP-ELSEWHERE* and *HTTP*
// are the servers' addresses, and the scratch folder's "elsewhere" has a byte for each connection
// to the address that the second FTP server names. Members of a "kept.zip" are read as those of the
// program's archive are. Programs in its "bin" are found first. Servers that fall silent are given
// a second, and replies and the heads of replies are bound to 4096 bytes.
void runWithServers(const std::string& path, Collection collection) {
  ToolkitSession session(collection);
  const std::string remote = session.scratch().path("remote");
  std::filesystem::create_directory(remote);
  setenv("SERVERS", CASES_FOLDER "/posix/servers.py", true);
  setenv("REMOTE", remote.c_str(), true);
  setenv("PATH", (session.scratch().path("bin") + ":" + std::getenv("PATH")).c_str(), true);
  // The FTP library is installed for the system's own Python.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> servers(
      popen(R"(exec /usr/bin/python3 -X utf8 "$SERVERS" "$REMOTE")", "re"), pclose);
  setenv("ELSEWHERE", CASES_FOLDER "/posix/elsewhere.py", true);
  setenv("TALLY", session.scratch().path("elsewhere").c_str(), true);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> elsewhere(
      popen(R"(exec /usr/bin/python3 -X utf8 "$ELSEWHERE" "$REMOTE" "$TALLY")", "re"), pclose);
  int httpPort = 0;
  int elsewherePort = 0;
  ASSERT_EQ(std::fscanf(servers.get(), "%hu %d", &gui::FtpConnection::port, &httpPort), 2);
  ASSERT_EQ(std::fscanf(elsewhere.get(), "%d", &elsewherePort), 1);
  session.eval("(define *http* \"http://127.0.0.1:" + std::to_string(httpPort) + "/\")");
  session.eval("(define *ftp* \"ftp://127.0.0.1:" + std::to_string(gui::FtpConnection::port) +
               "/\")");
  session.eval("(define *ftp-elsewhere* \"ftp://127.0.0.1:" + std::to_string(elsewherePort) +
               "/\")");
  gui::serverTimeOut = 1;
  gui::longestServerReply = 4096;
  // The cases of proxy.lsp reach the web through the HTTP server, as the proxy that HTTP_PROXY
  // names.
  if (path.ends_with("/proxy.lsp")) {
    setenv("HTTP_PROXY", ("127.0.0.1:" + std::to_string(httpPort)).c_str(), true);
  } else {
    unsetenv("HTTP_PROXY");
  }
  const gui::KeptArchive kept("kept.zip");

  const auto handler = childSignalHandler();
  session.runCases(path);
  EXPECT_EQ(childSignalHandler(), handler) << "it would outlive the run, and crash the next";
}

[[maybe_unused]] const bool kRegistered =
    registerCaseFiles("Posix", CASES_FOLDER "/posix/cases", runWithServers);

}  // namespace
