#pragma once

#include <functional>
#include <future>
#include <string>

#include "tests/support/desktop/desktop.h"

// Someone at the desktop, who acts on a thread of their own while the plug-in waits in a dialog.
class User {
 public:
  // Waits for the actions to end, when it is destroyed.
  User(Desktop& desktop, const std::function<void(User&)>& actions);

  // Waits until the window shows, and puts the pointer on it, so that keys go there.
  Desktop::Area turnTo(const std::string& title);
  // Presses the key, and again if the window was not ready for it.
  void dismiss(const std::string& title, const std::string& key);

  Desktop& desktop;

 private:
  std::future<void> done_;
};

// Gives up by ending the test program, since the plug-in would wait for ever.
void waitUntil(const std::string& what, const std::function<bool()>& holds);
