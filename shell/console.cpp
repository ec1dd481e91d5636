#include "shell/console.h"

#include <algorithm>
#include <bit>
#include <string>

#include "platform/os/encoding.h"

namespace shell {
namespace {

constexpr size_t kLongestCharacter = 4;  // bytes of UTF-8

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void Console::put(char character) {
  atLineStart_ = character == '\n' || character == '\r';
  buffer_[length_++] = character;
  // The pane shows each write on its own, and would show a cut character as two others.
  if (length_ == buffer_.size()) write(incompleteCharacter());
}

void Console::write(size_t kept) {
  // Emptied first: the pane raises events as it changes, and their closures may print.
  const size_t shown = length_ - kept;
  const std::string text(buffer_.data(), shown);
  std::copy_n(buffer_.data() + shown, kept, buffer_.data());
  length_ = kept;
  if (sink_) sink_->write(text);
}

size_t Console::incompleteCharacter() const {
  if (os::textEncoding() != os::TextEncoding::kUtf8) return 0;
  const size_t reach = std::min(length_, kLongestCharacter - 1);
  for (size_t back = 1; back <= reach; ++back) {
    const auto byte = static_cast<unsigned char>(buffer_[length_ - back]);
    if (isContinuation(byte)) continue;
    // A lead byte tells the length of its character by its leading ones.
    const auto needed = static_cast<size_t>(std::countl_one(byte));
    return needed > back && needed <= kLongestCharacter ? back : 0;
  }
  return 0;
}

}  // namespace shell
