#include "platform/os/launch.h"

#include <windows.h>

#include <cstdlib>
#include <memory>

#include "platform/os/win32/window_classes.h"

namespace os {
namespace {

using Process = std::unique_ptr<void, decltype(&CloseHandle)>;

// What may not be inherited stays behind, so that nothing of ours outlives the run.
Process start(std::string commandLine, bool inheriting) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, inheriting,
                      CREATE_DEFAULT_ERROR_MODE, nullptr, nullptr, &startup, &started)) {
    return {nullptr, CloseHandle};
  }
  CloseHandle(started.hThread);
  return {started.hProcess, CloseHandle};
}

// The process may send a message to every window, and would wait for ours for ever.
DWORD answerMessagesUntilEnded(HANDLE process) {
  constexpr DWORD kMessageSent = WAIT_OBJECT_0 + 1;
  while (MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_SENDMESSAGE) == kMessageSent) {
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  DWORD status = 0;
  GetExitCodeProcess(process, &status);
  return status;
}

// The interpreter's own name, quoted, for a command line.
std::string interpreter(const char* unnamed) {
  const char* const named = std::getenv("COMSPEC");
  const std::string name = named ? named : unnamed;
  return name.starts_with('"') ? name : '"' + name + '"';
}

}  // namespace

// What the system shows on the way, such as a choice of program, belongs to the host's window.
bool openWithShell(const std::string& fileOrAddress) {
  constexpr INT_PTR kHighestError = 32;
  const HINSTANCE result = ShellExecuteA(ownHostWindow(), "open", fileOrAddress.c_str(), nullptr,
                                         nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > kHighestError;
}

bool startProgram(const std::string& commandLine) {
  return start(commandLine, /*inheriting=*/false) != nullptr;
}

void runInInterpreter(const std::string& command) {
  std::string line = interpreter("\\COMMAND.COM");
  if (!command.empty()) line += " /c " + command;
  if (const Process process = start(line, /*inheriting=*/false)) {
    answerMessagesUntilEnded(process.get());
  }
}

// As the C library's own does it, but for the messages. The command writes where we do.
int runCommand(const std::string& command) {
  const Process process = start(interpreter("cmd.exe") + " /c " + command, /*inheriting=*/true);
  return process ? static_cast<int>(answerMessagesUntilEnded(process.get())) : -1;
}

}  // namespace os
