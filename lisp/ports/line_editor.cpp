/*
 * Turns key presses into whole lines, echoing and correcting them on the way, and hands a finished
 * line out one character at a time. A caller drains the line through `read`, and only when it is
 * used up calls `readNewLine`, which replaces it. `column_` is shared by typing and program
 * output, so tabs and rubbing out stay right after a prompt.
 */
#include "lisp/ports/line_editor.h"

#include "lisp/ports/host_hooks.h"
#include "lisp/ports/port.h"

namespace {

constexpr size_t kLongestLine = 255;
constexpr int kTabWidth = 8;
constexpr int kDelete = 127;

}  // namespace

int LineEditor::readNewLine(Keys& keys) {
  typed_.clear();
  starts_.clear();
  while (true) {
    while (!keys.waiting() && lhRunIdleHook()) {
    }
    const int key = keys.read();
    if (key == '\b' || key == kDelete) {
      rubOut();
    } else if (key == '\r') {
      write('\n');
      line_ = typed_ + '\n';
      position_ = 0;
      return read();
    } else if (key != controlKey('Z') && typed_.size() == kLongestLine) {
      lhSignalError("line too long");
    } else if (key == '\t' || (key >= ' ' && key < kDelete)) {
      store(key);
    } else {
      discardInput();
      return obey(key);
    }
  }
}

void LineEditor::write(int character) {
  echo_(character == '\n' ? "\r\n" : std::string(1, static_cast<char>(character)));
  column_ = character == '\n' ? 0 : column_ + 1;
}

void LineEditor::discardInput() {
  line_.clear();
  position_ = 0;
  column_ = 0;
}

void LineEditor::store(int key) {
  typed_ += static_cast<char>(key);
  starts_.push_back(column_);
  if (key != '\t') return write(key);
  // At least one space is written: from column 5 a tab echoes three, from column 8 it echoes
  // eight.
  do {
    write(' ');
  } while (column_ % kTabWidth != 0);
}

void LineEditor::rubOut() {
  if (typed_.empty()) return;
  // Going back to the recorded start removes all of a tab's spaces at once.
  for (; column_ > starts_.back(); --column_) echo_("\b \b");
  typed_.pop_back();
  starts_.pop_back();
}

int LineEditor::obey(int key) {
  switch (key) {
    case controlKey('C'): lhThrowReset();
    case controlKey('G'): lhThrowCleanup();
    case controlKey('P'):
    case controlKey('Z'): return kEndOfInput;
    case controlKey('\\'): lhWrapUp(); return key;
    default: return key;
  }
}
