#pragma once

#include <string>

#include "shell/script_host.h"

namespace shell {

enum class Command { kMain, kTools };

// The Lisp engine for the length of one run. The engine is one for the process, and so is this.
class LispHost final : public ScriptHost {
 public:
  // Unless the archive `isChecked`, no module is loaded from it.
  LispHost(std::string libraryPath, Command command, bool isChecked);
  // Releases the workspace, and what the program still holds of the host's.
  ~LispHost();
  LispHost(const LispHost&) = delete;
  LispHost& operator=(const LispHost&) = delete;

  // Starts the engine with all primitives and the library. The main dialog must exist.
  void init();

  const char* getFilePattern() const override { return "*.lsp"; }
  // The product gives its users no way to run Lisp of their own.
  void evaluate(const std::string&) override {}
  void loadFile(const std::string&) override {}
  const char* getLanguageName() const override { return "Lisp"; }
  void setOutputSink(OutputSink* sink) override;
  bool noAutoIndent() const override { return false; }
  void start() override;
  void close() override;

 private:
  const Command command_;
  const bool isChecked_;
};

// Every native primitive that the plug-in adds to the engine's.
void registerAllPrimitives();

}  // namespace shell
