// All that the engine knows of its host.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct lhPrimitive;

// Any slot may be null. The engine keeps a pointer to the record and reads a slot at each use.
struct lhHostHooks {
  const char* (*searchPathText)() = nullptr;
  // The entry at the cursor, which is moved past it; null after the last.
  const char* (*nextPathEntry)(const char** cursor) = nullptr;
  int (*pathSeparator)() = nullptr;
  // The host's primitive of that name, for restoring an image; null if it has none.
  const lhPrimitive* (*findFunction)(const char* name) = nullptr;
  void (*reportFatal)(const char* text) = nullptr;
  bool (*fileModifiedTime)(const char* path, int64_t* time) = nullptr;
  int (*readConsoleChar)() = nullptr;  // -1 at the end of input
  void (*writeConsoleChar)(int character) = nullptr;
  bool (*consoleAtLineStart)() = nullptr;
  void (*discardConsoleInput)() = nullptr;
  void (*flushConsoleOutput)() = nullptr;
  int (*pollConsoleKey)() = nullptr;  // 0 if none is waiting
  void (*requestExit)(int status) = nullptr;
};

void lhInstallHostHooks(const lhHostHooks* hooks);

// The slots, each with its meaning when empty.
const char* lhHostSearchPathText();
const char* lhHostNextPathEntry(const char** cursor);
int lhHostPathSeparator();
const lhPrimitive* lhHostFindOwnFunction(const char* name);
void lhHostReportFatal(const char* text);
bool lhHostFileModifiedTime(const char* path, int64_t* time);
int lhHostReadConsoleChar();
void lhHostWriteConsoleChar(int character);
void lhHostWriteConsoleText(std::string_view text);
bool lhHostConsoleAtLineStart();
void lhHostDiscardConsoleInput();
void lhHostFlushConsoleOutput();
int lhHostPollConsoleKey();
void lhHostRequestExit(int status);

// Formats as the C library does, at most 1023 characters, and writes them to the console.
[[gnu::format(printf, 1, 2)]] void lhConsolePrintf(const char* format, ...);

// Starts to copy what the console reads and writes into a file, in place of any earlier one. False
// if the file cannot be opened.
bool lhOpenTranscript(const std::string& path);
// False if there was none.
bool lhCloseTranscript();

// A line on the state of the heap, to *ERROR-OUTPUT*.
void lhPrintRoomLine();

// The code of a key pressed with Ctrl.
constexpr int controlKey(char letter) { return letter - '@'; }

// Acts on one waiting key, if it is a break key.
void lhPollBreakKeys();

// Closes the transcript and asks the host to exit. It returns if the host does not.
void lhWrapUp();

using lhIdleFunction = void (*)(void* data);
lhIdleFunction lhSetIdleHook(lhIdleFunction function, void* data);
// False if none is set.
bool lhRunIdleHook();
