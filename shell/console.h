#pragma once

#include <array>
#include <cstddef>

#include "shell/script_host.h"

namespace shell {

// Gathers the engine's console output, so that the text pane is appended to once for each flush
// and not once for each character.
class Console {
 public:
  void setSink(OutputSink* sink) { sink_ = sink; }

  void put(char character);
  void flush();

  bool atLineStart() const { return atLineStart_; }
  void resetColumn() { atLineStart_ = true; }

 private:
  std::array<char, 1000> buffer_ = {};
  size_t length_ = 0;
  bool atLineStart_ = true;
  OutputSink* sink_ = nullptr;
};

}  // namespace shell
