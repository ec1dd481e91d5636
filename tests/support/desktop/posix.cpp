// An X server of the test's own, driven through xdotool.

#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/os/files.h"
#include "platform/os/temporary_folder.h"
#include "tests/support/desktop/desktop.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr int kBytesPerPixel = 4;

// Keeps the toolkit away from the services and settings of whoever runs the tests.
constexpr std::pair<const char*, const char*> kEnvironment[] = {
    {"GDK_BACKEND", "x11"},   {"GDK_SCALE", "1"},
    {"GTK_THEME", "Adwaita"}, {"GTK_IM_MODULE", "gtk-im-context-simple"},
    {"NO_AT_BRIDGE", "1"},    {"GSETTINGS_BACKEND", "memory"},
    {"GIO_USE_VFS", "local"}, {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
};

// The program does not outlive this process, and does not hold its output open.
pid_t start(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start " + command.front());
  if (child > 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  dup2(nowhere, STDERR_FILENO);
  execvp(arguments.front(), arguments.data());
  _exit(EXIT_FAILURE);
}

bool succeeds(pid_t child) {
  int status = 0;
  return TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
}

void xdotool(std::vector<std::string> command) {
  command.insert(command.begin(), "xdotool");
  if (!succeeds(start(command))) throw std::runtime_error("xdotool " + command[1] + " failed");
}

std::string readLine(int descriptor) {
  std::string line;
  for (char c = 0; TEMP_FAILURE_RETRY(read(descriptor, &c, 1)) == 1 && c != '\n';) line += c;
  return line;
}

struct FoundWindow {
  Window id;
  Desktop::Area area;
};

std::optional<FoundWindow> search(const std::string& title) {
  const os::TemporaryFolder folder;
  const std::string answer = folder.path("geometry");
  succeeds(start({"sh", "-c",
                  R"(xdotool search --onlyvisible --name "^$0\$" getwindowgeometry --shell >"$1")",
                  title, answer}));
  FoundWindow found = {};
  const int fields = std::sscanf(
      os::readFile(answer).value_or("").c_str(), "WINDOW=%lu X=%d Y=%d WIDTH=%d HEIGHT=%d",
      &found.id, &found.area.x, &found.area.y, &found.area.width, &found.area.height);
  return fields == 5 ? std::optional(found) : std::nullopt;
}

}  // namespace

struct Desktop::Server {
  ScratchFolder folder;  // where the server keeps its screen, as a file
  pid_t process = 0;

  ~Server() {
    if (process > 0 && kill(process, SIGTERM) == 0) succeeds(process);
  }
};

Desktop::Desktop() : server_(std::make_unique<Server>()) {
  // The server picks a free display itself and names it when it is ready, so tests cannot race.
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const std::string geometry = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
  server_->process =
      start({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", geometry, "-fbdir",
             server_->folder.path(), "-nocursor", "-dpi", "96", "-nolisten", "tcp", "-noreset"});
  close(ends[1]);
  const std::string display = readLine(ends[0]);
  close(ends[0]);
  if (display.empty()) throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", (":" + display).c_str(), true);
  for (const auto& [name, value] : kEnvironment) setenv(name, value, true);
}

Desktop::~Desktop() = default;

std::optional<Desktop::Area> Desktop::findWindow(const std::string& title) {
  const std::optional<FoundWindow> found = search(title);
  return found ? std::optional(found->area) : std::nullopt;
}

// There is no window manager, so this sends what one would.
void Desktop::closeWindow(const std::string& title) {
  const Window window = search(title).value().id;
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) throw std::runtime_error("cannot open the display");
  XEvent request = {};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);
  XSendEvent(display.get(), window, False, NoEventMask, &request);
}

void Desktop::movePointer(int x, int y) {
  xdotool({"mousemove", std::to_string(x), std::to_string(y)});
}

void Desktop::setButton(Button button, bool down) {
  xdotool({down ? "mousedown" : "mouseup", button == Button::kLeft ? "1" : "3"});
}

void Desktop::setKey(const std::string& key, bool down) {
  xdotool({down ? "keydown" : "keyup", key});
}

void Desktop::type(std::string_view text) {
  std::string keys(text);
  std::replace(keys.begin(), keys.end(), '\n', '\r');  // Return, and not a key named Linefeed
  xdotool({"type", "--", keys});
}

std::vector<uint8_t> Desktop::readScreen(int x, int y, int width, int height) const {
  // The file ends with the pixels, each blue first.
  const std::string file = os::readFile(server_->folder.path() + "/Xvfb_screen0").value();
  const char* const pixels = file.data() + file.size() - kWidth * kHeight * kBytesPerPixel;
  std::vector<uint8_t> bytes;
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      const bool onScreen = row >= 0 && row < kHeight && column >= 0 && column < kWidth;
      for (const int channel : {2, 1, 0}) {
        bytes.push_back(onScreen ? pixels[(row * kWidth + column) * kBytesPerPixel + channel] : 0);
      }
    }
  }
  return bytes;
}

// What the font library keeps for the life of the process, in a form that hides its pointers; and
// what GTK's file chooser loses as it completes a typed name. Our own code calls neither.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:^g_malloc$\n";
}
