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
// Of a file that is open both ways: the last transfer was a write.
inline constexpr uint16_t kStreamWriting = 32;
// What new streams start with.
inline constexpr uint16_t kStreamWriteOnly = kStreamOutput | kStreamAtLineStart;
inline constexpr uint16_t kStreamTwoWay = kStreamInput | kStreamWriteOnly;

inline bool hasStreamFlag(lhRef stream, uint16_t flag) { return stream->stream.flags & flag; }

inline constexpr int kEndOfInput = -1;

// The stream owns the file, which may be null.
lhRef lhNewFileStream(std::FILE* file, uint16_t flags);
lhRef lhNewObjectStream(lhRef object, uint16_t flags);
lhRef lhNewStringStream();
lhRef lhNewStringStreamFromText(std::string_view text);

// Closes a file stream's file, if it has one. It neither allocates nor raises errors; false if
// written data was lost.
bool lhCloseFileStream(lhRef stream);
// The same, with the loss as an error.
void lhClosePort(lhRef stream);

// The file of a file stream; "port not open" if it has none.
std::FILE* lhFileOf(lhRef stream);

// Null on failure, and for a folder.
std::FILE* lhOpenFile(const std::string& path, const char* mode);
inline std::FILE* lhOpenBinaryFile(const std::string& path, const char* mode) {
  return lhOpenFile(path, (std::string(mode) + 'b').c_str());
}

// Opens the name as it is, or else behind each string on the list in the named variable.
std::FILE* lhOpenAlongPath(const std::string& name, const char* mode, std::string_view pathVariable,
                           std::string* fullPath = nullptr);

// Every character given to `lhPutC`, whatever the port.
inline uint32_t lhCharCounter = 0;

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

// "port not open" for a file stream that has been closed.
void lhRequireOpenPort(lhRef port);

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

// The same as a primitive's last argument; by default, as its only one.
inline lhRef lhLastInputPortArg(Args args = {}) {
  const lhRef port = lhOptionalInputPortArg(args);
  args.end();
  return port;
}
inline lhRef lhLastOutputPortArg(Args args = {}) {
  const lhRef port = lhOptionalOutputPortArg(args);
  args.end();
  return port;
}
