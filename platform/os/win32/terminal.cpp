#include "platform/os/terminal.h"

#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace os {
namespace {

// The C library would take the null device for a terminal too.
bool isConsole(DWORD standardHandle) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(standardHandle), &mode);
}

}  // namespace

bool isInteractive() { return isConsole(STD_INPUT_HANDLE) && isConsole(STD_OUTPUT_HANDLE); }

void writeToTerminal(std::string_view bytes) {
  for (const unsigned char byte : bytes) _putch(byte);
}

void keepNewlinesPlain() { _setmode(_fileno(stdout), _O_BINARY); }

// The C library switches the console's mode by itself, for each key.
struct RawKeys::SavedMode {};
RawKeys::RawKeys() = default;
RawKeys::~RawKeys() = default;

bool RawKeys::waiting() { return _kbhit(); }

int RawKeys::read() {
  constexpr int kControlZ = 26;
  const int key = _getch();
  return key == EOF ? kControlZ : key;
}

}  // namespace os
