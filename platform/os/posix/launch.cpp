#include "platform/os/launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

namespace os {
namespace {

using Words = std::vector<std::string>;

// How shells report a command that a signal ended.
constexpr int kSignalStatusBase = 128;

// Whether the shell ended with success.
bool runShell(Words words) {
  words.insert(words.begin(), "sh");
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // A program that outlives us must not keep our files and connections open.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t shell = 0;
  const int error = posix_spawn(&shell, "/bin/sh", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;

  int status = 0;
  while (waitpid(shell, &status, 0) != shell) {
    if (errno != EINTR) return false;
  }
  return status == 0;
}

// A shell in between leaves the program running with no child for us to reap. The words are only
// ever its arguments, never part of its command.
bool startDetached(Words words) {
  if (words.empty()) return false;
  words.insert(words.begin(), {"-c", R"(command -v -- "$1" >/dev/null && { exec "$@" & })", "sh"});
  return runShell(std::move(words));
}

Words splitIntoWords(const std::string& line) {
  Words words;
  bool inWord = false;
  bool escaped = false;
  char openQuote = 0;
  for (const char character : line) {
    if (!escaped && !openQuote && (character == ' ' || character == '\t')) {
      inWord = false;
      continue;
    }
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (std::exchange(escaped, false)) {
      words.back() += character;
    } else if (character == '\\') {
      escaped = true;
    } else if (character == openQuote) {
      openQuote = 0;
    } else if (!openQuote && (character == '"' || character == '\'')) {
      openQuote = character;
    } else {
      words.back() += character;
    }
  }
  return words;
}

}  // namespace

bool openWithShell(const std::string& fileOrAddress) {
  // The opener would take a leading dash for an option.
  const std::string target = fileOrAddress.starts_with('-') ? "./" + fileOrAddress : fileOrAddress;
  return startDetached({"xdg-open", target});
}

bool startProgram(const std::string& commandLine) {
  return startDetached(splitIntoWords(commandLine));
}

void runInInterpreter(const std::string& command) {
  runShell(command.empty() ? Words{} : Words{"-c", command});
}

int runCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  if (status == -1) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatusBase + WTERMSIG(status);
}

}  // namespace os
