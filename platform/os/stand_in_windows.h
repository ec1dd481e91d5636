// The windows that a plug-in expects its host to have.
#pragma once

#include <memory>
#include <vector>

namespace os {

// While it lives, the process shows a top window and a palette of the host's own window classes.
// Where plug-ins know of no host windows, there are none.
class StandInWindows {
 public:
  explicit StandInWindows(const char* title);

 private:
  std::vector<std::shared_ptr<void>> windows_;
};

}  // namespace os
