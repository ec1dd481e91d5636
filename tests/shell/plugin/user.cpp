/*
 * Plays the user on a second thread while the test's own thread is held in a dialog. Each window
 * step polls the desktop through waitUntil, which looks every 50 ms and ends the process after 90
 * s.
 */
#include "tests/shell/plugin/user.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

using namespace std::chrono_literals;

void waitUntil(const std::string& what, const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) {
      // std::endl flushes the message, which _Exit need not do.
      std::cout << "gave up waiting for " << what << std::endl;
      std::_Exit(EXIT_FAILURE);
    }
    std::this_thread::sleep_for(50ms);
  }
}

// desktop is declared before done_, so the reference is set before the thread that uses it starts.
User::User(Desktop& atDesktop, const std::function<void(User&)>& actions)
    : desktop(atDesktop), done_(std::async(std::launch::async, actions, std::ref(*this))) {}

Desktop::Area User::turnTo(const std::string& title) {
  std::optional<Desktop::Area> area;
  waitUntil(title, [&] { return (area = desktop.findWindow(title)).has_value(); });
  desktop.movePointer(area->x + area->width / 2, area->y + area->height / 2);
  return *area;
}

void User::dismiss(const std::string& title, const std::string& key) {
  turnTo(title);
  auto nextPress = std::chrono::steady_clock::now();
  waitUntil(title + " to close", [&] {
    if (!desktop.findWindow(title)) return true;
    // The first press comes at once and later ones 5 s apart, each only after the window was found
    // still showing.
    if (std::chrono::steady_clock::now() >= nextPress) {
      desktop.pressKey(key);
      nextPress = std::chrono::steady_clock::now() + 5s;
    }
    return false;
  });
}
