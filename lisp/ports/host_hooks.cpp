/*
 * Carries the engine's requests to its host through a record of function pointers, with a fallback
 * for each empty slot. The pointer to the record is never null, as an empty record stands in, so
 * callers test only the slot; an installed record must live as long as it is in use. Console
 * characters pass through here one at a time and are copied to the transcript if one is open. Each
 * character written first polls for a break key, so any console output may also act on one.
 */
#include "lisp/ports/host_hooks.h"

#include <array>
#include <cstdarg>

#include "lisp/memory/heap.h"
#include "lisp/ports/port.h"
#include "platform/os/files.h"

namespace {

constexpr lhHostHooks kNoHooks;
const lhHostHooks* hooks = &kNoHooks;

os::File transcript;

struct {
  lhIdleFunction function = nullptr;
  void* data = nullptr;
} idleHook;

void transcribe(int character) {
  if (transcript) std::fputc(character, transcript.get());
}

}  // namespace

void lhInstallHostHooks(const lhHostHooks* record) { hooks = record ? record : &kNoHooks; }

const char* lhHostSearchPathText() {
  return hooks->searchPathText ? hooks->searchPathText() : nullptr;
}

const char* lhHostNextPathEntry(const char** cursor) {
  return hooks->nextPathEntry ? hooks->nextPathEntry(cursor) : nullptr;
}

int lhHostPathSeparator() { return hooks->pathSeparator ? hooks->pathSeparator() : '\\'; }

const lhPrimitive* lhHostFindOwnFunction(const char* name) {
  return hooks->findFunction ? hooks->findFunction(name) : nullptr;
}

void lhHostReportFatal(const char* text) {
  if (hooks->reportFatal) hooks->reportFatal(text);
}

bool lhHostFileModifiedTime(const char* path, int64_t* time) {
  // With an empty slot the time is left unset, so it may be read only after true.
  return hooks->fileModifiedTime && hooks->fileModifiedTime(path, time);
}

int lhHostReadConsoleChar() {
  const int character = hooks->readConsoleChar ? hooks->readConsoleChar() : kEndOfInput;
  if (character != kEndOfInput) transcribe(character);
  return character;
}

void lhHostWriteConsoleChar(int character) {
  // The key is acted on before the character goes out, so Ctrl+S holds back this very character.
  lhPollBreakKeys();
  if (hooks->writeConsoleChar) hooks->writeConsoleChar(character);
  transcribe(character);
}

// The characters are unsigned, so byte 0xe9 reaches the host as 233 and not as a negative number.
void lhHostWriteConsoleText(std::string_view text) {
  // A break key may allocate, and so move text that lies in a Lisp string.
  for (const unsigned char character : std::string(text)) lhHostWriteConsoleChar(character);
}

bool lhHostConsoleAtLineStart() { return hooks->consoleAtLineStart && hooks->consoleAtLineStart(); }

void lhHostDiscardConsoleInput() {
  if (hooks->discardConsoleInput) hooks->discardConsoleInput();
}

void lhHostFlushConsoleOutput() {
  if (hooks->flushConsoleOutput) hooks->flushConsoleOutput();
}

int lhHostPollConsoleKey() { return hooks->pollConsoleKey ? hooks->pollConsoleKey() : 0; }

void lhHostRequestExit(int status) {
  if (hooks->requestExit) hooks->requestExit(status);
}

void lhConsolePrintf(const char* format, ...) {
  std::array<char, 1024> text{};
  std::va_list values;
  va_start(values, format);
  std::vsnprintf(text.data(), text.size(), format, values);
  va_end(values);
  lhHostWriteConsoleText(text.data());
}

bool lhOpenTranscript(const std::string& path) {
  // The earlier transcript is closed even if the new file then fails to open. Closing first also
  // lets the same path be used again.
  lhCloseTranscript();
  transcript = os::openFile(path, "w");
  return transcript != nullptr;
}

bool lhCloseTranscript() {
  const bool wasOpen = transcript != nullptr;
  transcript.reset();
  return wasOpen;
}

void lhPrintRoomLine() {
  const lhRoom room = lhRoomInfo();
  lhErrPutStr("\n[ Free: " + std::to_string(room.freeCells) +
              ", GC calls: " + std::to_string(room.collections) +
              ", Total: " + std::to_string(room.totalBytes) + " ]");
}

void lhPollBreakKeys() {
  // A control code is the letter less 64, so Ctrl+C is 3. With no key waiting the answer is 0,
  // which matches no case.
  switch (lhHostPollConsoleKey()) {
    case controlKey('B'): lhHostDiscardConsoleInput(); break;
    case controlKey('C'): lhHostDiscardConsoleInput(); lhThrowReset();
    case controlKey('S'):
      // Output stands still here until Ctrl+Q; other keys polled meanwhile are dropped.
      while (lhHostPollConsoleKey() != controlKey('Q')) {
      }
      break;
    case controlKey('T'): lhPrintRoomLine(); break;
    case controlKey('\\'): lhWrapUp(); break;
    default: break;
  }
}

void lhWrapUp() {
  // Must come before the request, since the host may end the process without returning.
  lhCloseTranscript();
  lhHostRequestExit(0);
}

lhIdleFunction lhSetIdleHook(lhIdleFunction function, void* data) {
  // A null function clears the hook.
  idleHook = {function, data};
  return function;
}

bool lhRunIdleHook() {
  if (!idleHook.function) return false;
  idleHook.function(idleHook.data);
  // Shows what the hook has written, which the host might otherwise hold back.
  lhHostFlushConsoleOutput();
  return true;
}
