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
  // Writes all that is gathered, a character's first bytes too: the program asked for them.
  void flush() { write(0); }

  bool atLineStart() const { return atLineStart_; }
  void resetColumn() { atLineStart_ = true; }

 private:
  // Writes all but the last `kept` bytes, which then start the buffer.
  void write(size_t kept);
  // How many bytes at the end begin a UTF-8 character that the buffer has no room to end.
  size_t incompleteCharacter() const;

  std::array<char, 1000> buffer_ = {};
  size_t length_ = 0;
  bool atLineStart_ = true;
  OutputSink* sink_ = nullptr;
};

}  // namespace shell
