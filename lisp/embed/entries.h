// How a host calls into Lisp.
//
// No error, abort, throw or continuation leaves an entry: it is reported on *ERROR-OUTPUT*, the
// entry answers `kLispError`, and the engine is ready for the next call. Entries may be nested.
//
// Those that run code store as many values as fit and return how many there were. The stored
// values are not rooted.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lisp/memory/value.h"

inline constexpr int kNoDatum = -1;
inline constexpr int kLispError = -2;

using lhArguments = std::initializer_list<lhRef>;

int lhInvokeProcedure(std::span<lhRef> values, lhRef procedure, lhArguments arguments = {});
int lhInvokeNamedProcedure(std::span<lhRef> values, std::string_view name,
                           lhArguments arguments = {});
int lhSendToObject(std::span<lhRef> values, lhRef object, lhRef selector,
                   lhArguments arguments = {});
int lhSendToObjectNamed(std::span<lhRef> values, lhRef object, std::string_view selector,
                        lhArguments arguments = {});

int lhEvalValue(std::span<lhRef> values, lhRef expression);
// Evaluates the first datum of the text, or answers `kNoDatum`.
int lhEvalText(std::span<lhRef> values, std::string_view text);
// 0 with the first datum of the text, or `kNoDatum` with the EOF object.
int lhReadText(std::string_view text, lhRef& datum);
// The same two for a text given by its length.
inline int lhEvalTextN(std::span<lhRef> values, const char* text, size_t length) {
  return lhEvalText(values, {text, length});
}
inline int lhReadTextN(const char* text, size_t length, lhRef& datum) {
  return lhReadText({text, length}, datum);
}

// 0 if LOAD answered true.
int lhLoadNamedFile(std::string_view path);

// Runs the procedures of one compiled text, given in pieces. An error in one procedure does not
// stop the next. 0 unless the text itself cannot be read.
int lhLoadFaslChunks(std::span<const std::string_view> pieces);

// The value as WRITE or as DISPLAY prints it; nothing after an error.
std::optional<std::string> lhPrintToBuffer(lhRef value, bool escapes);
inline auto lhWriteToBuffer(lhRef value) { return lhPrintToBuffer(value, true); }
inline auto lhDisplayToBuffer(lhRef value) { return lhPrintToBuffer(value, false); }

void lhAssignSoftwareType(std::string_view name);
