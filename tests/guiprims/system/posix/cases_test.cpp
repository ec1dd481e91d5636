// The cases that need servers, a Unix shell or its special files.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/evtloop.h>
#include <wx/socket.h>
#include <wx/timer.h>
#include <wx/url.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "guiprims/system/ftp_connection.h"
#include "guiprims/system/kept_archive.h"
#include "guiprims/system/server_limits.h"
#include "guiprims/system/streams.h"
#include "guiprims/system/web_request.h"
#include "platform/os/files.h"
#include "tests/guiprims/support/toolkit_session.h"
#include "tests/support/full_disk.h"

namespace {

// Seconds by which the time of day that the toolkit reads is set back, as a user or the system may
// set the clock.
std::atomic<int64_t> clockSetBack{0};

}  // namespace

// The clock of the day that the toolkit reads, for this program and the libraries that it loads.
extern "C" __attribute__((visibility("default"))) int gettimeofday(timeval* __restrict now,
                                                                   void* __restrict) noexcept {
  timespec real{};
  clock_gettime(CLOCK_REALTIME, &real);
  now->tv_sec = real.tv_sec - clockSetBack;
  now->tv_usec = real.tv_nsec / 1000;
  return 0;
}

namespace {

auto childSignalHandler() {
  struct sigaction action {};
  sigaction(SIGCHLD, nullptr, &action);
  return action.sa_handler;
}

// Makes a folder the system's temporary one while it exists.
class SystemTemporaryFolder {
 public:
  explicit SystemTemporaryFolder(const std::string& path) {
    if (const char* const outer = std::getenv(kVariable)) outer_ = outer;
    setenv(kVariable, path.c_str(), true);
  }
  ~SystemTemporaryFolder() {
    if (outer_) {
      setenv(kVariable, outer_->c_str(), true);
    } else {
      unsetenv(kVariable);
    }
  }
  SystemTemporaryFolder(const SystemTemporaryFolder&) = delete;
  SystemTemporaryFolder& operator=(const SystemTemporaryFolder&) = delete;

 private:
  static constexpr const char* kVariable = "TMPDIR";
  std::optional<std::string> outer_;
};

using Pipe = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The loopback servers, for as long as it lives.
struct Servers {
  Pipe ftpAndWeb{nullptr, pclose};
  Pipe elsewhere{nullptr, pclose};
  int httpPort = 0;
};

// The FTP servers' files are in the scratch folder's "remote"; *FTP*, *FTP-ELSEWHERE* and *HTTP*
// are the servers' addresses, and the scratch folder's "elsewhere" has a byte for each connection
// to the address that the second FTP server names. Programs in its "bin" are found first. Servers
// that fall silent are given a second, and replies and the heads of replies are bound to 4096
// bytes.
void start(ToolkitSession& session, Servers& servers) {
  const std::string remote = session.scratch().path("remote");
  std::filesystem::create_directory(remote);
  setenv("SERVERS", CASES_FOLDER "/posix/servers.py", true);
  setenv("REMOTE", remote.c_str(), true);
  setenv("PATH", (session.scratch().path("bin") + ":" + std::getenv("PATH")).c_str(), true);
  // The FTP library is installed for the system's own Python.
  servers.ftpAndWeb.reset(popen(R"(exec /usr/bin/python3 -X utf8 "$SERVERS" "$REMOTE")", "re"));
  setenv("ELSEWHERE", CASES_FOLDER "/posix/elsewhere.py", true);
  setenv("TALLY", session.scratch().path("elsewhere").c_str(), true);
  servers.elsewhere.reset(
      popen(R"(exec /usr/bin/python3 -X utf8 "$ELSEWHERE" "$REMOTE" "$TALLY")", "re"));
  int elsewherePort = 0;
  ASSERT_EQ(
      std::fscanf(servers.ftpAndWeb.get(), "%hu %d", &gui::FtpConnection::port, &servers.httpPort),
      2);
  ASSERT_EQ(std::fscanf(servers.elsewhere.get(), "%d", &elsewherePort), 1);
  session.eval("(define *http* \"http://127.0.0.1:" + std::to_string(servers.httpPort) + "/\")");
  session.eval("(define *ftp* \"ftp://127.0.0.1:" + std::to_string(gui::FtpConnection::port) +
               "/\")");
  session.eval("(define *ftp-elsewhere* \"ftp://127.0.0.1:" + std::to_string(elsewherePort) +
               "/\")");
  gui::serverTimeOut = 1;
  gui::longestServerReply = 4096;
}

// Members of a "kept.zip" are read as those of the program's archive are, and temporary files are
// made in the scratch folder's "temporary".
void runWithServers(const std::string& path, Collection collection) {
  ToolkitSession session(collection);
  Servers servers;
  ASSERT_NO_FATAL_FAILURE(start(session, servers));
  // The cases of proxy.lsp reach the web through the HTTP server, as the proxy that HTTP_PROXY
  // names.
  if (path.ends_with("/proxy.lsp")) {
    setenv("HTTP_PROXY", ("127.0.0.1:" + std::to_string(servers.httpPort)).c_str(), true);
  } else {
    unsetenv("HTTP_PROXY");
  }
  const gui::KeptArchive kept("kept.zip");
  const std::string temporary = session.scratch().path("temporary");
  std::filesystem::create_directory(temporary);
  const SystemTemporaryFolder madeThere(temporary);

  const auto handler = childSignalHandler();
  session.runCases(path);
  EXPECT_EQ(childSignalHandler(), handler) << "it would outlive the run, and crash the next";
}

// A draft that cannot be made for want of room is no reason to write into the file, whether the
// download would have been whole or not.
TEST(FtpDownload, OntoADiskWithoutRoomForTheDraftLeavesTheFileAsItWas) {
  ToolkitSession session;
  const std::string earlier(300000, 'e');
  const FullDisk disk(session.scratch(), FullDisk::Lacking::kFreeFile, {{"local", earlier}});
  if (!disk.missing().empty()) GTEST_SKIP() << disk.missing();
  Servers servers;
  ASSERT_NO_FATAL_FAILURE(start(session, servers));
  for (const char* const remote : {"whole", "whole-cut"}) {
    session.scratch().write(std::string("remote/") + remote, std::string(2 << 20, 'r'));
    EXPECT_EQ(session.eval("(let* ((connection (wx-ftp-connect \"127.0.0.1\"))"
                           "       (status (wx-ftp-download-file connection \"" +
                           std::string(remote) + "\" \"" + disk.path("local") +
                           "\")))"
                           "  (wx-ftp-destroy connection)"
                           "  status)"),
              "0")
        << remote;
    EXPECT_TRUE(os::readFile(disk.path("local")) == earlier) << remote << " was written in place";
  }
}

// A temporary folder without room for an archive fails its members, as one that takes no file does,
// and keeps nothing of it, whether the lack shows as it is written or only once it is closed.
TEST(ServerMember, ThroughAFullTemporaryFolderFailsAndLeavesNothing) {
  ToolkitSession session;
  const FullDisk disk(session.scratch(), FullDisk::Lacking::kRoom, {{"filler", "f"}});
  if (!disk.missing().empty()) GTEST_SKIP() << disk.missing();
  Servers servers;
  ASSERT_NO_FATAL_FAILURE(start(session, servers));
  session.scratch().write("remote/m", "one");
  // What does not shrink when it is packed.
  std::string filler(100000, '\0');
  std::ranges::generate(filler, std::mt19937());
  session.scratch().write("remote/filler", filler);
  const std::string zip = "cd '" + session.scratch().path("remote") +
                          "' && python3 -m zipfile -c small.zip m && python3 -m zipfile -c "
                          "large.zip m filler";
  ASSERT_EQ(std::system(zip.c_str()), 0);
  const SystemTemporaryFolder madeThere(disk.path());
  for (const std::string server : {"*ftp*", "(string-append *http* \"remote/\")"}) {
    for (const std::string archive : {"small.zip", "large.zip"}) {
      SCOPED_TRACE(server + " " + archive);
      EXPECT_EQ(session.eval("(wx-get-url-as-string (string-append " + server + " \"" + archive +
                             "#zip:m\"))"),
                "() -2");
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path()), {}), 1);
    }
  }
}

// The most that the process holds open in files of the folder: 0 if none.
off_t largestHeld(pid_t process, const std::string& folder) {
  namespace fs = std::filesystem;
  off_t largest = 0;
  std::error_code ignored;
  for (const fs::directory_entry& held :
       fs::directory_iterator("/proc/" + std::to_string(process) + "/fd", ignored)) {
    struct stat status;
    if (fs::read_symlink(held.path(), ignored).string().starts_with(folder + "/") &&
        stat(held.path().c_str(), &status) == 0) {
      largest = std::max(largest, status.st_size);
    }
  }
  return largest;
}

// Started with the script, its output thrown away.
pid_t startEasel(const std::string& script, const std::vector<std::string>& environment) {
  std::vector<std::string> words = {"/usr/bin/env"};
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), {EASEL_PATH, "open", "--script", script});
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t started = 0;
  const int failure =
      posix_spawn(&started, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failure == 0 ? started : -1;
}

// A host that is killed while it fetches an archive, as it may be by the user or by a crash, leaves
// nothing of it in the temporary folder.
TEST(ServerMember, OfAHostKilledDuringTheFetchLeavesNothingBehind) {
  ToolkitSession session;
  Servers servers;
  ASSERT_NO_FATAL_FAILURE(start(session, servers));
  const std::string temporary = session.scratch().path("temporary");
  std::filesystem::create_directory(temporary);
  // Servers that send so much of a larger archive, then fall silent. The FTP server announces the
  // size of the file of that name.
  constexpr off_t kSent = 10 << 20;
  constexpr off_t kAnnounced = 50 << 20;
  const std::string stalled = "stalled-after-" + std::to_string(kSent);
  std::filesystem::resize_file(session.scratch().write("remote/" + stalled, ""), kAnnounced);
  for (const std::string& location :
       {"http://127.0.0.1:" + std::to_string(servers.httpPort) + "/" + stalled + "/" +
            std::to_string(kAnnounced),
        "ftp://127.0.0.1:" + std::to_string(gui::FtpConnection::port) + "/" + stalled}) {
    SCOPED_TRACE(location);
    const std::string script =
        session.scratch().write("fetch.lsp", "(wx-get-url-as-string \"" + location + "#zip:m\")");
    const pid_t host =
        startEasel(script, {"TMPDIR=" + temporary, "EASEL_HOME=" + session.scratch().path()});
    ASSERT_GT(host, 0);
    // Once the host holds most of what was sent, whatever it still buffers; long before it would
    // give up on the server itself.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(50);
    bool holds = false;
    bool ended = false;
    while (!(holds = largestHeld(host, temporary) >= kSent * 9 / 10) &&
           !(ended = waitpid(host, nullptr, WNOHANG) != 0) &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) {
      kill(host, SIGKILL);
      waitpid(host, nullptr, 0);
    }
    ASSERT_TRUE(holds) << "the host never held the archive's first part in a temporary file";
    // The host's console keeps a folder of its own there.
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(temporary),
                                    [](const auto& entry) { return entry.is_regular_file(); }),
              0);
  }
}

// A head that announces a size past what 31 or 32 bits hold announces that size.
TEST(WebRequest, ReadsTheAnnouncedSizeWhole) {
  ToolkitSession session;
  Servers servers;
  ASSERT_NO_FATAL_FAILURE(start(session, servers));
  const std::pair<const char*, std::optional<uint64_t>> cases[] = {
      {"3", 3}, {"3000000000", 3000000000}, {"4294967406", 4294967406}, {"none", std::nullopt}};
  for (const auto& [announced, size] : cases) {
    SCOPED_TRACE(announced);
    gui::WebRequest request;
    request.SetTimeout(gui::serverTimeOut);
    ASSERT_TRUE(request.get(
        wxURL("http://127.0.0.1:" + std::to_string(servers.httpPort) + "/0/" + announced)));
    EXPECT_EQ(request.announcedSize(), size);
  }
}

// A server that sends the head of its reply a line at a time, never falling silent for the time-out
// but taking longer than that over the head, is given up on as a silent one is, once the time-out
// has passed since the head was awaited. A body may take longer: so long as it never falls silent
// for the time-out, it comes whole. The servers drip for 30 s at most, and then go.
TEST(SlowServers, AreLeftInTheHeadOnTimeAndWaitedForInTheBody) {
  ToolkitSession session;
  Servers servers;
  ASSERT_NO_FATAL_FAILURE(start(session, servers));
  session.scratch().write("remote/slow", "0123456789");
  // Far longer than the time-out, far shorter than the servers drip.
  constexpr auto kBound = std::chrono::seconds(20);
  const auto timeOut = std::chrono::seconds(gui::serverTimeOut);
  struct Case {
    const char* call;
    const char* answer;
    bool head;  // or the body, that comes slowly
  };
  const Case cases[] = {
      {R"((wx-get-url-as-string (string-append *http* "dripping-head/none")))", "() -2", true},
      {R"((wx-get-url-as-string (string-append *http* "dripping-head/none#zip:m")))", "() -2",
       true},
      {R"((wx-ftp-connect "127.0.0.5"))", "()", true},
      {R"((wx-get-url-as-string (string-append "ftp://127.0.0.5" (substring *ftp* 15) "x")))",
       "() -2", true},
      {R"((wx-get-url-as-string (string-append *http* "dripping-body/10")))", R"("xxxxxxxxxx" 0)",
       false},
      {R"((wx-get-url-as-string (string-append *ftp* "slow")))", R"("0123456789" 0)", false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.call);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(session.eval(each.call), each.answer);
    const auto took = std::chrono::steady_clock::now() - started;
    if (each.head) {
      EXPECT_LT(took, kBound);
    } else {
      EXPECT_GT(took, timeOut) << "it came too fast to show anything";
    }
  }
}

// A clock that is set back while the head comes does not lengthen the time that it may take.
TEST(SlowServers, AreLeftInTheHeadOnTimeWhenTheClockIsSetBack) {
  ToolkitSession session;
  Servers servers;
  ASSERT_NO_FATAL_FAILURE(start(session, servers));
  // Far longer than the time-out, far shorter than the servers drip.
  constexpr auto kBound = std::chrono::seconds(20);
  for (const char* const call :
       {R"((wx-get-url-as-string (string-append *http* "dripping-head/none")))",
        R"((wx-ftp-connect "127.0.0.5"))"}) {
    SCOPED_TRACE(call);
    // Once the head has begun to come, well within the time-out.
    std::thread setter([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
      clockSetBack = 3600;
    });
    const auto started = std::chrono::steady_clock::now();
    const std::string answer = session.eval(call);
    const auto took = std::chrono::steady_clock::now() - started;
    setter.join();
    clockSetBack = 0;
    EXPECT_TRUE(answer == "() -2" || answer == "()") << answer;
    EXPECT_LT(took, kBound);
  }
}

// Far longer than the time-out, far shorter than the clock is set back or a silent server stays.
constexpr auto kSilenceBound = std::chrono::seconds(20);

// How long the call takes when the clock is set back by two minutes once it has begun, well within
// the time-out.
std::chrono::steady_clock::duration takenWhileTheClockIsSetBack(const std::function<void()>& call) {
  std::thread setter([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    clockSetBack = 120;
  });
  const auto started = std::chrono::steady_clock::now();
  call();
  const auto took = std::chrono::steady_clock::now() - started;
  setter.join();
  clockSetBack = 0;
  return took;
}

// A server that says nothing, or reads nothing, is left at the time-out, however far the clock is
// set back meanwhile: before the head of a reply, in a body, before an FTP greeting, on a data
// connection, and while a request or an upload waits for room. The server at 127.0.0.6 takes a
// connection and does nothing with it for 30 s.
TEST(SilentServers, AreLeftAtTheTimeOutWhenTheClockIsSetBack) {
  ToolkitSession session;
  Servers servers;
  ASSERT_NO_FATAL_FAILURE(start(session, servers));
  session.scratch().write("remote/stalled", "text");
  const std::string unheard = "http://127.0.0.6:" + std::to_string(gui::FtpConnection::port) + "/";
  struct Case {
    std::string call;
    const char* answer;
  };
  const Case cases[] = {
      {R"((wx-get-url-as-string (string-append *http* "silent/none")))", "() -2"},
      {R"((wx-get-url-as-string (string-append *http* "stalled-after-5/10")))", "() -2"},
      // Past what is read a byte at a time, the last byte that came before the silence alone.
      {R"((wx-get-url-as-string (string-append *http* "stalled-after-4097/none")))", "() -2"},
      {R"((wx-get-url-as-string (string-append *http* "stalled-after-4097/5000")))", "() -2"},
      {R"((wx-get-url-as-string (string-append *ftp* "stalled-after-4097")))", "() -2"},
      {R"((wx-ftp-connect "127.0.0.6"))", "()"},
      {R"((wx-get-url-as-string (string-append *ftp* "stalled")))", "() -2"},
      {R"((let* ((connection (wx-ftp-connect "127.0.0.1" "ann" "sécret"))
                 (put (wx-ftp-put-string-to-file connection "stalled" (make-string 40000000 #\x))))
            (wx-ftp-destroy connection)
            put))",
       "()"},
      // A location so long that the request fills what the sockets hold.
      {"(wx-get-url-as-string (string-append \"" + unheard + "\" (make-string 33554432 #\\x)))",
       "() -2"},
      {"(wx-get-url-as-string \"" + unheard + "small\")", "() -2"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.call.substr(0, 100));
    std::string answer;
    EXPECT_LT(takenWhileTheClockIsSetBack([&] { answer = session.eval(each.call); }),
              kSilenceBound);
    EXPECT_EQ(answer, each.answer);
  }
}

// Where a socket lets events run, as a web request's does where the main loop runs, they run while
// it is waited for, and the wait still ends at the time-out however far the clock is set back.
TEST(SilentServers, LetEventsRunWhileTheyAreWaitedFor) {
  ToolkitSession session;
  Servers servers;
  ASSERT_NO_FATAL_FAILURE(start(session, servers));
  wxGUIEventLoop loop;
  const wxEventLoopActivator active(&loop);
  wxIPV4address address;
  address.Hostname("127.0.0.6");
  address.Service(gui::FtpConnection::port);
  wxSocketClient socket(wxSOCKET_NONE);
  ASSERT_TRUE(socket.Connect(address));
  socket.SetTimeout(gui::serverTimeOut);
  int ticks = 0;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&ticks](wxTimerEvent&) { ++ticks; });
  constexpr int kTick = 10;  // milliseconds
  timer.Start(kTick);
  bool readable = true;
  EXPECT_LT(
      takenWhileTheClockIsSetBack([&] { readable = gui::Deadline(socket).waitForRead(socket); }),
      kSilenceBound);
  EXPECT_FALSE(readable);
  // The timer is late under load, but it goes on.
  EXPECT_GT(ticks, 1000 / kTick / 10) << "events did not run";
}

[[maybe_unused]] const bool kRegistered =
    registerCaseFiles("Posix", CASES_FOLDER "/posix/cases", runWithServers);

}  // namespace
