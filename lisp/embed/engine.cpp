#include "lisp/embed/engine.h"

#include <charconv>

#include "lisp/embed/workspace.h"
#include "lisp/machine/execute.h"
#include "lisp/machine/registers.h"
#include "lisp/memory/heap.h"
#include "lisp/memory/stacks.h"
#include "lisp/persist/image.h"
#include "lisp/syntax/ascii.h"

namespace {

constexpr size_t kOptionLength = 3;

// The segment size that the argument is the option for, or null.
int32_t* sizeSetBy(std::string_view argument) {
  if (argument.size() > kOptionLength && !isDigit(argument[kOptionLength])) {
    return nullptr;
  }
  if (argument.starts_with("-%n")) return &lhNodeSegmentSize;
  if (argument.starts_with("-%v")) return &lhVectorSegmentSize;
  return nullptr;
}

// Anything but a positive number leaves the size as it is.
void setSize(int32_t& size, std::string_view digits) {
  int32_t number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (number > 0) size = number;
}

std::vector<std::string> takeOptions(const std::vector<std::string>& arguments) {
  std::vector<std::string> remaining;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    int32_t* const size = i > 0 ? sizeSetBy(argument) : nullptr;
    if (i > 0 && argument == "-%t") {
      lhTraceFlag = true;
    } else if (!size) {
      remaining.emplace_back(argument);
    } else if (argument.size() > kOptionLength) {
      setSize(*size, argument.substr(kOptionLength));
    } else if (++i < arguments.size()) {
      setSize(*size, arguments[i]);
    }
  }
  return remaining;
}

}  // namespace

bool lhStartEngine(const lhHostHooks* hooks, const std::vector<std::string>& arguments,
                   const char* imagePath) {
  lhInstallHostHooks(hooks);
  lhArgv = takeOptions(arguments);
  lhReleaseMemory();
  bool restored = false;
  if (imagePath) lhWithErrorTarget([&] { restored = lhReadWorkspace(imagePath); });
  return restored || lhWithErrorTarget([] { lhBuildFreshWorkspace(kDefaultStackWords); });
}

const char* lhBanner() { return "Loomhall Lisp"; }
