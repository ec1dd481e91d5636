/*
 * Fills the hook tables through which the engine talks to its host, one for a terminal and one for
 * plain standard streams, and chooses between them by whether the console is interactive. Both
 * start from the same common slots and differ in the console ones: the terminal's go through one
 * shared line editor, the others through the C library. Each table is static, so it outlives the
 * call that returns it, and a later call fills the same table again.
 */
#include "lisp/ports/stock_hooks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lisp/ports/line_editor.h"
#include "lisp/syntax/ascii.h"
#include "platform/os/files.h"
#include "platform/os/terminal.h"

namespace {

// Kept here because `searchPathText` hands out a pointer to its characters; setting it anew may
// end the life of earlier pointers.
std::string programDirectory;

LineEditor editor(os::writeToTerminal);
bool outputAtLineStart = true;

class TerminalKeys final : public LineEditor::Keys {
 public:
  bool waiting() override { return keys_.waiting(); }
  int read() override { return keys_.read(); }

 private:
  os::RawKeys keys_;
};

const char* searchPathText() {
  const char* const variable = std::getenv("LOOMPATH");
  return variable ? variable : programDirectory.c_str();
}

// All but the console.
lhHostHooks commonHooks(std::string_view programPath) {
  programDirectory = lhProgramDirectory(programPath, os::directorySeparator());
  return {
      .searchPathText = searchPathText,
      .nextPathEntry = lhStockNextPathEntry,
      .pathSeparator = lhStockPathSeparator,
      .reportFatal = lhStockReportFatal,
      .fileModifiedTime = lhStockFileModifiedTime,
      .requestExit = [](int status) { std::exit(status); },
  };
}

}  // namespace

const lhHostHooks* lhDefaultHostHooks(std::string_view programPath) {
  static lhHostHooks hooks;
  hooks = commonHooks(programPath);
  hooks.readConsoleChar = [] {
    // The rest of a typed line is served first; the raw keys are held only while a new line is
    // being typed.
    if (editor.hasInput()) return editor.read();
    TerminalKeys keys;
    return editor.readNewLine(keys);
  };
  hooks.writeConsoleChar = [](int character) {
    lhPollBreakKeys();
    editor.write(character);
  };
  hooks.consoleAtLineStart = [] { return editor.atLineStart(); };
  hooks.discardConsoleInput = [] { editor.discardInput(); };
  return &hooks;
}

const lhHostHooks* lhStandardStreamHooks(std::string_view programPath) {
  static lhHostHooks hooks;
  hooks = commonHooks(programPath);
  os::keepNewlinesPlain();
  hooks.readConsoleChar = [] {
    // Whoever feeds the pipe may be waiting for the prompt.
    std::fflush(stdout);
    return std::getchar();
  };
  hooks.writeConsoleChar = [](int character) {
    std::putchar(character);
    outputAtLineStart = character == '\n';
  };
  hooks.consoleAtLineStart = [] { return outputAtLineStart; };
  hooks.flushConsoleOutput = [] { std::fflush(stdout); };
  return &hooks;
}

const lhHostHooks* lhConsoleHooks(std::string_view programPath) {
  return os::isInteractive() ? lhDefaultHostHooks(programPath) : lhStandardStreamHooks(programPath);
}

std::string lhProgramDirectory(std::string_view programPath, char separator) {
  const bool hasDrives = separator == '\\';
  const size_t last = hasDrives ? programPath.find_last_of(":\\") : programPath.rfind(separator);
  std::string folder(programPath.substr(0, last == std::string_view::npos ? 0 : last + 1));
  if (hasDrives) {
    for (char& character : folder) character = static_cast<char>(lowerCase(character));
  }
  const std::string bin = std::string("bin") + separator;
  // With a backslash, `C:\Tools\BIN\x.exe` gives `c:\tools\bin\` and then `c:\tools\`; lowering
  // the case first lets BIN match. The test includes the separator before bin, so a folder such as
  // `cabin` stays.
  if (folder.ends_with(separator + bin)) folder.resize(folder.size() - bin.size());
  return folder;
}

const char* lhStockNextPathEntry(const char** cursor) {
  static std::string entry;
  // The cursor moves past the entry and its semicolon, so `a;b` gives a, then b, then null, and
  // the cursor stays at the end from there on.
  entry.assign(*cursor, std::strcspn(*cursor, ";"));
  *cursor += entry.size();
  if (**cursor == ';') ++*cursor;
  if (entry.empty()) return nullptr;
  if (!entry.ends_with(os::directorySeparator())) entry += os::directorySeparator();
  return entry.c_str();
}

int lhStockPathSeparator() { return os::directorySeparator(); }

void lhStockReportFatal(const char* text) { lhConsolePrintf("error: %s\n", text); }

bool lhStockFileModifiedTime(const char* path, int64_t* time) {
  const auto status = os::fileStatus(path);
  if (status) *time = status->modified;
  return status.has_value();
}
