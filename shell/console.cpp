#include "shell/console.h"

#include <utility>

namespace shell {

void Console::put(char character) {
  atLineStart_ = character == '\n' || character == '\r';
  buffer_[length_++] = character;
  if (length_ == buffer_.size()) flush();
}

void Console::flush() {
  // Emptied first: the pane raises events as it changes, and their closures may print.
  const std::string text(buffer_.data(), std::exchange(length_, 0));
  if (sink_) sink_->write(text);
}

}  // namespace shell
