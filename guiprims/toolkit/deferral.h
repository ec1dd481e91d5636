// Work that must wait until the toolkit's own frames are off the stack.
#pragma once

#include <functional>

namespace gui {

// Held wherever the toolkit calls into Lisp, and around a dialog that lives on the stack. While
// one exists no window is deleted and no connection removed: they only vanish from Lisp's sight.
class HandlerScope {
 public:
  HandlerScope() { ++depth_; }
  ~HandlerScope() { --depth_; }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

  static int depth() { return depth_; }
  static bool isActive() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;
};

// `attempt` is called whenever the toolkit is idle, until it answers true.
void retryWhenIdle(std::function<bool()> attempt);

void runDeferredWork();

}  // namespace gui
