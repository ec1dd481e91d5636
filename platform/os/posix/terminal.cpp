/*
 * Writes to the terminal and reads it key by key, without echo or line editing. RawKeys changes
 * the mode while it lives and then restores it; where standard input is no terminal, it changes
 * nothing.
 */
#include "platform/os/terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace os {
namespace {

constexpr int kControlD = 4;
constexpr int kControlZ = 26;

}  // namespace

bool isInteractive() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

void writeToTerminal(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

void keepNewlinesPlain() {}

struct RawKeys::SavedMode {
  termios mode;
};

RawKeys::RawKeys() {
  termios mode;
  if (tcgetattr(STDIN_FILENO, &mode) != 0) return;
  saved_ = std::make_unique<SavedMode>(SavedMode{mode});
  // Without ISIG, Ctrl+C arrives as a key and raises no signal.
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  // A read waits for one byte, with no time limit.
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

RawKeys::~RawKeys() {
  if (saved_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_->mode);
}

bool RawKeys::waiting() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0;
}

int RawKeys::read() {
  unsigned char key = 0;
  ssize_t count = 0;
  do {
    count = ::read(STDIN_FILENO, &key, 1);
  } while (count < 0 && errno == EINTR);
  // End of input, a failed read and Ctrl+D all come back as 26.
  if (count != 1 || key == kControlD) return kControlZ;
  return key == '\n' ? '\r' : key;
}

}  // namespace os
