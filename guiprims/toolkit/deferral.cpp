#include "guiprims/toolkit/deferral.h"

#include <wx/app.h>

#include <utility>
#include <vector>

namespace gui {
namespace {

std::vector<std::function<bool()>> waiting;

}  // namespace

void retryWhenIdle(std::function<bool()> attempt) {
  waiting.push_back(std::move(attempt));
  wxWakeUpIdle();
}

void runDeferredWork() {
  // An attempt may defer further work, or come back here through a closure that yields.
  for (auto& attempt : std::exchange(waiting, {})) {
    if (!attempt()) waiting.push_back(std::move(attempt));
  }
}

}  // namespace gui
