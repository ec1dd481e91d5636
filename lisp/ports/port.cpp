/*
 * Moves characters between the engine and four kinds of stream: strings, Lisp objects, the host's
 * console and C files. Reading goes through `lhGetC`, which first gives back a pushed-back
 * character and only then asks the source; peeking is built from it and `lhUngetC`. Writing goes
 * through `lhPutC`, except that string streams take whole texts in one piece. Both directions
 * update the line-start flag that fresh lines rely on, though for the console the host's own
 * answer counts.
 */
#include "lisp/ports/port.h"

#include <limits>
#include <utility>

#include "lisp/machine/execute.h"
#include "lisp/memory/makers.h"
#include "lisp/memory/packages.h"
#include "lisp/ports/host_hooks.h"
#include "lisp/ports/string_queue.h"

namespace {

// What a stream holds for a pushed-back NUL, since 0 there means that nothing was pushed back.
constexpr int16_t kPushedBackNul = std::numeric_limits<int16_t>::min();

void requireStream(lhRef port, const char* routine) {
  if (!isStream(port)) [[unlikely]] {
    lhSignalErrorValue(std::string(routine) + " expecting stream", port);
  }
}

bool isConsole(lhRef stream) {
  return stream->type == lhType::kFileStream && hasStreamFlag(stream, kStreamConsole);
}

void setFlag(lhRef stream, uint16_t flag, bool on) {
  uint16_t& flags = stream->stream.flags;
  flags = static_cast<uint16_t>(on ? flags | flag : flags & ~flag);
}

// The C library needs a seek between reading a file and writing it.
std::FILE* fileFor(lhRef stream, bool writing) {
  std::FILE* const file = lhFileOf(stream);
  // Only a file open both ways needs this, and only when the direction changes. Seeking by zero
  // keeps the position, and the flag records the new direction for the next call.
  if (hasStreamFlag(stream, kStreamInput) && hasStreamFlag(stream, kStreamOutput) &&
      hasStreamFlag(stream, kStreamWriting) != writing) {
    std::fseek(file, 0, SEEK_CUR);
    setFlag(stream, kStreamWriting, writing);
  }
  return file;
}

lhRef send(const Root& stream, std::string_view selector) {
  const lhRef symbol = lhInternName(selector);
  return lhInvokeUntrapped(stream->stream.source, {symbol});
}

int getFromObject(const Root& stream) {
  const lhRef answer = send(stream, "GETC");
  if (!isCharacter(answer)) lhSignalErrorValue("ostream_getc expecting a character", answer);
  return characterCode(answer);
}

void putToObject(const Root& stream, int character) {
  // The selector is rooted because making the character may allocate.
  const Root selector = lhInternName("PUTC");
  const lhRef argument = lhNewCharacter(character);
  lhInvokeUntrapped(stream->stream.source, {selector, argument});
}

int getFromConsole(const Root& console) {
  const int character = lhHostReadConsoleChar();
  setFlag(console, kStreamAtLineStart, lhHostConsoleAtLineStart());
  return character;
}

int getFromSource(lhRef stream) {
  switch (stream->type) {
    case lhType::kStringStream: return StringQueue(stream).take();
    case lhType::kObjectStream: return getFromObject(stream);
    default: return std::getc(fileFor(stream, false));
  }
}

void putToSink(const Root& stream, int character) {
  if (stream->type == lhType::kStringStream) {
    const auto byte = static_cast<char>(character);
    StringQueue(stream).append({&byte, 1});
  } else if (stream->type == lhType::kObjectStream) {
    putToObject(stream, character);
  } else if (isConsole(stream)) {
    lhHostWriteConsoleChar(character);
  } else {
    std::putc(character, fileFor(stream, true));
  }
}

}  // namespace

int lhGetC(lhRef port) {
  if (!port) return kEndOfInput;
  requireStream(port, "lhGetC");
  // The end, -1, can be pushed back too, so after a peek at the end the next read is answered here
  // without asking the source. A pushed-back NUL was stored as -32768 and becomes 0 again.
  if (port->stream.pushedBack) {
    const int16_t character = std::exchange(port->stream.pushedBack, int16_t{0});
    return character == kPushedBackNul ? 0 : character;
  }
  if (isConsole(port)) return getFromConsole(port);
  const int character = getFromSource(port);
  setFlag(port, kStreamAtLineStart, character == '\n');
  return character;
}

void lhUngetC(lhRef port, int character) {
  if (!port) return;
  requireStream(port, "lhUngetC");
  // There is one slot, so a second push before a read replaces the first.
  port->stream.pushedBack = character == 0 ? kPushedBackNul : static_cast<int16_t>(character);
}

int lhPeek(lhRef port) {
  if (!port) return kEndOfInput;
  requireStream(port, "lhPeek");
  const int character = lhGetC(port);
  lhUngetC(port, character);
  return character;
}

bool lhInputReadyP(lhRef port) {
  if (!port) return false;
  requireStream(port, "lhInputReadyP");
  if (port->stream.pushedBack) return true;
  return isConsole(port) ? lhHostPollConsoleKey() != 0 : lhPeek(port) != kEndOfInput;
}

void lhFlushInput(lhRef port) {
  if (!port) return;
  requireStream(port, "lhFlushInput");
  port->stream.pushedBack = 0;
  if (port->type == lhType::kStringStream) {
    StringQueue(port).clear();
  } else if (port->type == lhType::kObjectStream) {
    send(port, "FLUSH");
  } else if (isConsole(port)) {
    lhHostDiscardConsoleInput();
  }
}

void lhFlushStandardInput() {
  // The variable may hold something other than a stream, so that is checked before the slot is
  // touched.
  if (const lhRef port = lhStandardInputPort(); isStream(port)) port->stream.pushedBack = 0;
  lhHostDiscardConsoleInput();
}

void lhPutC(lhRef port, int character) {
  // Counted before the test for NIL, so swallowed characters count too.
  ++lhCharCounter;
  if (!port) return;
  requireStream(port, "lhPutC");
  putToSink(port, character);
  setFlag(port, kStreamAtLineStart, character == '\n');
}

void lhPutString(lhRef port, std::string_view text) {
  const Root keep = port;
  // The text may lie in a Lisp string, and writing can allocate, so it is copied first.
  const std::string copy(text);
  // A string stream takes the text in one append, with the counter and flag left as a loop over
  // `lhPutC` would leave them. Empty text goes to the loop, which does nothing, so `back` has a
  // character to look at.
  if (hasType(port, lhType::kStringStream) && !copy.empty()) {
    lhCharCounter += static_cast<uint32_t>(copy.size());
    StringQueue(port).append(copy);
    setFlag(port, kStreamAtLineStart, copy.back() == '\n');
  } else {
    for (const unsigned char character : copy) lhPutC(port, character);
  }
}

bool lhAtLineStart(lhRef port) {
  if (!port) return true;
  requireStream(port, "lhAtLineStart");
  return isConsole(port) ? lhHostConsoleAtLineStart() : hasStreamFlag(port, kStreamAtLineStart);
}

void lhNewline(lhRef port) { lhPutC(port, '\n'); }

void lhFreshLine(lhRef port) {
  if (!lhAtLineStart(port)) lhNewline(port);
}

int32_t lhStringStreamLength(lhRef stream) {
  const int pending = stream->stream.pushedBack;
  // With three bytes queued and one character pushed back this is 4; a pushed-back end adds
  // nothing.
  return StringQueue(stream).length() + (pending != 0 && pending != kEndOfInput);
}

lhRef lhStringStreamToString(lhRef stream) {
  const Root keep = stream;
  // The mark of an end that was once reached is no character.
  if (stream->stream.pushedBack == kEndOfInput) stream->stream.pushedBack = 0;
  // The length is fixed before reading, so the string has one byte for each waiting character, the
  // pushed-back one first, and the loop leaves the stream empty.
  const lhRef string = lhNewString(lhStringStreamLength(stream));
  for (char& byte : stringBytes(string)) byte = static_cast<char>(lhGetC(stream));
  return string;
}
