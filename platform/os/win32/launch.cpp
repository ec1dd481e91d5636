#include "platform/os/launch.h"

#include <windows.h>

#include <cstdlib>
#include <memory>

namespace os {
namespace {

using Process = std::unique_ptr<void, decltype(&CloseHandle)>;

Process start(std::string commandLine) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                      CREATE_DEFAULT_ERROR_MODE, nullptr, nullptr, &startup, &started)) {
    return {nullptr, CloseHandle};
  }
  CloseHandle(started.hThread);
  return {started.hProcess, CloseHandle};
}

// The process may send a message to every window, and would wait for ours for ever.
void answerMessagesUntilEnded(HANDLE process) {
  constexpr DWORD kMessageSent = WAIT_OBJECT_0 + 1;
  while (MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_SENDMESSAGE) == kMessageSent) {
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

}  // namespace

bool openWithShell(const std::string& fileOrAddress) {
  constexpr INT_PTR kHighestError = 32;
  const HINSTANCE result =
      ShellExecuteA(nullptr, "open", fileOrAddress.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > kHighestError;
}

bool startProgram(const std::string& commandLine) { return start(commandLine) != nullptr; }

void runInInterpreter(const std::string& command) {
  const char* const named = std::getenv("COMSPEC");
  std::string line = named ? named : "\\COMMAND.COM";
  if (!line.starts_with('"')) line = '"' + line + '"';
  if (!command.empty()) line += " /c " + command;
  if (const Process process = start(line)) answerMessagesUntilEnded(process.get());
}

}  // namespace os
