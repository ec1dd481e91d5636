// All that the main dialog knows of the language behind it, and the language of the dialog.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// Where console output goes.
class OutputSink {
 public:
  virtual void putChar(char character) = 0;
  virtual void write(std::string_view text) = 0;
  virtual void writeLine(std::string_view text) = 0;

 protected:
  ~OutputSink() = default;
};

class ScriptHost {
 public:
  // For file dialogs.
  virtual const char* getFilePattern() const = 0;
  // A text picked in a text pane.
  virtual void evaluate(const std::string& text) = 0;
  virtual void loadFile(const std::string& path) = 0;
  virtual const char* getLanguageName() const = 0;
  // Null when the sink is about to go.
  virtual void setOutputSink(OutputSink* sink) = 0;
  // Also turns off the matching of parentheses.
  virtual bool noAutoIndent() const = 0;
  // When the dialog opens.
  virtual void start() = 0;
  // When the user asks to close it, and once more at the end of the run.
  virtual void close() = 0;

 protected:
  ~ScriptHost() = default;
};

}  // namespace shell
