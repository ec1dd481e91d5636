// A console for a terminal: lines are typed and corrected before the engine sees them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class LineEditor {
 public:
  class Keys {
   public:
    virtual ~Keys() = default;
    virtual bool waiting() = 0;
    virtual int read() = 0;
  };

  explicit LineEditor(void (*echo)(std::string_view bytes)) : echo_(echo) {}

  // Whether `read` can answer without any key.
  bool hasInput() const { return position_ < line_.size(); }
  // The next character of the last line.
  int read() { return static_cast<unsigned char>(line_[position_++]); }
  // Takes keys up to the end of a line, and answers its first character. A control key drops the
  // line and answers for itself, or is a command.
  int readNewLine(Keys& keys);

  void write(int character);
  bool atLineStart() const { return column_ == 0; }
  void discardInput();

 private:
  void store(int key);
  void rubOut();
  int obey(int key);

  void (*echo_)(std::string_view bytes);
  // The finished line, and how much of it has been read.
  std::string line_;
  size_t position_ = 0;
  // The line being typed, and the column at which each of its characters was echoed.
  std::string typed_;
  std::vector<int> starts_;
  int column_ = 0;
};
