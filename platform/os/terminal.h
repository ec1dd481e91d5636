// The terminal that a console program runs in.
#pragma once

#include <memory>
#include <string_view>

namespace os {

// Whether standard input and standard output are both a terminal.
bool isInteractive();

// Writes the bytes as they are: a line ends with a carriage return and a line feed.
void writeToTerminal(std::string_view bytes);

// From now on a newline on standard output is one byte on every system.
void keepNewlinesPlain();

// While one exists, keys arrive one by one, unechoed and with no meaning to the system.
class RawKeys {
 public:
  RawKeys();
  ~RawKeys();

  bool waiting();
  // Enter is 13. The system's own key for the end of input, and a lost terminal, are 26.
  int read();

 private:
  struct SavedMode;
  std::unique_ptr<SavedMode> saved_;
};

}  // namespace os
