// Starting other programs. Nothing here installs a signal handler or leaves a child to be reaped,
// so nothing of it outlives a run of the plug-in.
#pragma once

#include <string>

namespace os {

// Hands it to the program that the user has for it, and does not wait. Returns whether that could
// be asked.
bool openWithShell(const std::string& fileOrAddress);

// Starts a program and its arguments, with no command interpreter to expand them, and does not
// wait. Quotes keep blanks within a word; except on Windows, a backslash protects what follows it.
bool startProgram(const std::string& commandLine);

// Has the command interpreter run the command, and waits. Given none, it reads the user's own.
void runInInterpreter(const std::string& command);

// Has the C library's command processor run the command, and waits. Returns the command's exit
// status; -1 if it could not be started.
int runCommand(const std::string& command);

}  // namespace os
