// Ports: files, the console, strings and objects as streams of characters. NIL is a port too, one
// that is always at its end and swallows what is written.
//
// Reading and writing may allocate, and on an object stream run Lisp code. Each routine keeps its
// own port and text safe.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "lisp/machine/args.h"
#include "lisp/memory/symbols.h"

// A stream's flags.
inline constexpr uint16_t kStreamInput = 1;
inline constexpr uint16_t kStreamOutput = 2;
inline constexpr uint16_t kStreamBinary = 4;
inline constexpr uint16_t kStreamConsole = 8;
inline constexpr uint16_t kStreamAtLineStart = 16;

inline constexpr int kEndOfInput = -1;

// The stream owns the file, which may be null.
lhRef lhNewFileStream(std::FILE* file, uint16_t flags);
lhRef lhNewObjectStream(lhRef object, uint16_t flags);
lhRef lhNewStringStream();
lhRef lhNewStringStreamFromText(std::string_view text);

// Closes a file stream's file, if it has one. It neither allocates nor raises errors; false if
// written data was lost.
bool lhCloseFileStream(lhRef stream);

// Opens the name as it is, or else behind each string on the list in the named variable.
std::FILE* lhOpenAlongPath(const std::string& name, const char* mode, std::string_view pathVariable,
                           std::string* fullPath = nullptr);

int lhGetC(lhRef port);
void lhUngetC(lhRef port, int character);
int lhPeek(lhRef port);
bool lhInputReadyP(lhRef port);
void lhFlushInput(lhRef port);
void lhFlushStandardInput();

void lhPutC(lhRef port, int character);
void lhPutString(lhRef port, std::string_view text);
bool lhAtLineStart(lhRef port);
void lhNewline(lhRef port);
void lhFreshLine(lhRef port);

int32_t lhStringStreamLength(lhRef stream);
// Takes all the characters that are waiting.
lhRef lhStringStreamToString(lhRef stream);

inline lhRef lhStandardInputPort() { return symbolValue(lhSymbols.standardInput); }
inline lhRef lhStandardOutputPort() { return symbolValue(lhSymbols.standardOutput); }
inline lhRef lhStandardErrorPort() { return symbolValue(lhSymbols.errorOutput); }

inline void lhStdPutStr(std::string_view text) { lhPutString(lhStandardOutputPort(), text); }
inline void lhErrPutStr(std::string_view text) { lhPutString(lhStandardErrorPort(), text); }

// NIL or an open stream.
lhRef lhNextPortArg(Args& args);
lhRef lhNextInputPortArg(Args& args);
lhRef lhNextOutputPortArg(Args& args);

inline lhRef lhOptionalInputPortArg(Args& args) {
  return args.more() ? lhNextInputPortArg(args) : lhStandardInputPort();
}
inline lhRef lhOptionalOutputPortArg(Args& args) {
  return args.more() ? lhNextOutputPortArg(args) : lhStandardOutputPort();
}
