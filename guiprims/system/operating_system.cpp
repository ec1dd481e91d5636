#include "guiprims/system/operating_system.h"

#include <wx/utils.h>

#include <algorithm>
#include <bit>
#include <climits>

#include "guiprims/families.h"
#include "guiprims/toolkit/arguments.h"
#include "guiprims/toolkit/results.h"
#include "lisp/ports/port.h"
#include "platform/os/host_windows.h"
#include "platform/os/launch.h"

namespace gui {
namespace {

// Lisp knows a window by its place here, counted from 1.
std::vector<os::WindowHandle> numberedWindows;

size_t numberOf(os::WindowHandle window) {
  const size_t index =
      std::find(numberedWindows.begin(), numberedWindows.end(), window) - numberedWindows.begin();
  if (index == numberedWindows.size()) numberedWindows.push_back(window);
  return index + 1;
}

// Null for a number that was never given out.
os::WindowHandle windowNumbered(int32_t number) {
  const bool known = number >= 1 && static_cast<size_t>(number) <= numberedWindows.size();
  return known ? numberedWindows[number - 1] : nullptr;
}

// (os-show-process class command)
lhRef showProcess() {
  Args args;
  const std::string windowClass = args.text();
  const int32_t command = args.fixnum();
  args.end();
  os::showWindow(os::findWindowOfClass(windowClass), command);
  return toLisp(Status::kOk);
}

// (os-show-photoshop command)
lhRef showHost() {
  const int32_t command = onlyArg(&Args::fixnum);
  os::showWindow(os::hostMainWindow(), command);
  for (const os::WindowHandle window : os::hostPalettesAndViews()) os::showWindow(window, command);
  return toLisp(Status::kOk);
}

// (os-collect-photoshop-windows) => numbers status
void collectHostWindows() {
  Args().end();
  wxArrayInt numbers;
  for (const os::WindowHandle window : os::hostPalettesAndViews()) {
    numbers.Add(static_cast<int>(numberOf(window)));
  }
  lhReturnValues(wxlhIntArrayToList(numbers), Status::kOk);
}

// (os-show-window-collection numbers command)
lhRef showWindowCollection() {
  Args args;
  const std::vector<lhRef> numbers = listArg(args, isFixnum);
  const int32_t command = args.fixnum();
  args.end();
  // Showing a window may run a closure that changes the list.
  std::vector<os::WindowHandle> windows;
  for (const lhRef number : numbers) windows.push_back(windowNumbered(fixnumValue(number)));
  for (const os::WindowHandle window : windows) os::showWindow(window, command);
  return toLisp(Status::kOk);
}

// (os-get-meta-keys) => (shift alt control alt)
lhRef metaKeys() {
  Args().end();
  const auto isDown = [](wxKeyCode key) { return oneOrNil(wxGetKeyState(key)); };
  const lhRef alt = isDown(WXK_ALT);
  return lhList(isDown(WXK_SHIFT), alt, isDown(WXK_CONTROL), alt);
}

// (os-launch-file path)
void launchFile() {
  os::openWithShell(onlyArg(&Args::text));
  lhReturnValues();
}

// (read-double-high-first [port])
lhRef readDoubleHighFirst() {
  const Root port = lhLastInputPortArg();
  uint64_t bits = 0;
  for (size_t i = 0; i < sizeof bits; ++i) {
    const int byte = lhGetC(port);
    if (byte == kEndOfInput) lhSignalError("unexpected end of file");
    bits = bits << CHAR_BIT | static_cast<uint8_t>(byte);
  }
  return lhNewFlonum(std::bit_cast<double>(bits));
}

constexpr lhPrimitive kPrimitives[] = {
    {"OS-SHOW-PROCESS", showProcess},
    {"OS-SHOW-PHOTOSHOP", showHost},
    {"OS-COLLECT-PHOTOSHOP-WINDOWS", collectHostWindows},
    {"OS-SHOW-WINDOW-COLLECTION", showWindowCollection},
    {"OS-GET-META-KEYS", metaKeys},
    {"OS-LAUNCH-FILE", launchFile},
    {"READ-DOUBLE-HIGH-FIRST", readDoubleHighFirst},
};

}  // namespace

constinit const lhPrimitiveTable kOsPrimitives = kPrimitives;

// The memory goes too, while the host's allocator is still there to take it.
void forgetHostWindows() { numberedWindows = std::vector<os::WindowHandle>(); }

}  // namespace gui
