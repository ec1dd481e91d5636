/*
 * Hands a script to the program that shows the dialog through two environment variables, and reads
 * the outcome from files in a temporary folder.
 */
#include "easel/open/script_run.h"

#include <iostream>
#include <stdexcept>

#include "platform/os/environment.h"
#include "platform/os/files.h"

namespace easel {
namespace {

constexpr const char* kScriptVariable = "EASEL_SCRIPT";
constexpr const char* kOutcomeVariable = "EASEL_SCRIPT_OUTCOME";

}  // namespace

ScriptRun::ScriptRun(const std::string& path) {
  // Checked before the variables are set: when a constructor throws, the destructor does not run
  // to clear them.
  if (!os::readFile(path)) throw std::runtime_error("cannot read the script " + path);
  os::setEnvironmentVariable(kScriptVariable, path);
  os::setEnvironmentVariable(kOutcomeVariable, outcome_.path(""));
}

ScriptRun::~ScriptRun() {
  os::setEnvironmentVariable(kScriptVariable, "");
  os::setEnvironmentVariable(kOutcomeVariable, "");
}

// Only the file's existence counts, not what is in it.
bool ScriptRun::finished() const { return os::pathExists(outcome_.path("finished")); }

std::string ScriptRun::console() const {
  return os::readFile(outcome_.path("console")).value_or("");
}

bool ScriptRun::report() const {
  if (finished()) {
    std::cout << console();
    return true;
  }
  std::cerr << console() << "easel: the script did not run to its end\n";
  return false;
}

}  // namespace easel
