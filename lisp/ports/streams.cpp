// Making, opening and closing streams, and taking them as arguments.

#include <utility>

#include "lisp/memory/lists.h"
#include "lisp/memory/packages.h"
#include "lisp/ports/port.h"
#include "lisp/ports/string_queue.h"
#include "platform/os/files.h"

namespace {

lhRef lhNewStreamCell(lhType type, lhRef source, uint16_t flags) {
  const lhRef stream = lhNewCell(type, source);
  stream->stream.source = source;
  stream->stream.flags = flags;
  return stream;
}

lhRef nextPortWith(Args& args, uint16_t flag, std::string_view complaint) {
  const lhRef port = lhNextPortArg(args);
  // NIL passes without the flag test.
  if (port && !hasStreamFlag(port, flag)) lhSignalErrorValue(complaint, port);
  return port;
}

}  // namespace

lhRef lhNewFileStream(std::FILE* file, uint16_t flags) {
  // The file is held here until the cell exists, and only then handed over to the stream.
  os::File owned(file);
  const lhRef stream = lhNewStreamCell(lhType::kFileStream, kNil, flags);
  stream->stream.file = owned.release();
  return stream;
}

lhRef lhNewObjectStream(lhRef object, uint16_t flags) {
  return lhNewStreamCell(lhType::kObjectStream, object, flags);
}

lhRef lhNewStringStream() {
  return lhNewStreamCell(lhType::kStringStream, StringQueue::make(), kStreamTwoWay);
}

lhRef lhNewStringStreamFromText(std::string_view text) {
  // Making the stream allocates, and the text may lie in a Lisp string.
  const std::string copy(text);
  const Root stream = lhNewStringStream();
  lhPutString(stream, copy);
  return stream;
}

bool lhCloseFileStream(lhRef stream) {
  // Nothing to close counts as success, so a second close answers true.
  if (!hasType(stream, lhType::kFileStream) || !stream->stream.file) return true;
  // The slot is emptied before the file is closed, so that the stream never points at a closed
  // file; asking for its file later ends in "port not open".
  std::FILE* const file = std::exchange(stream->stream.file, nullptr);
  stream->stream.pushedBack = 0;
  // The error mark must be read before `fclose`, after which the file may no longer be touched. A
  // write that failed earlier need not show in the result of closing.
  const bool failedEarlier = std::ferror(file);
  const bool closed = std::fclose(file) == 0;
  // A stream that was only read has no written data to lose, so its failures are ignored.
  return !hasStreamFlag(stream, kStreamOutput) || (closed && !failedEarlier);
}

void lhClosePort(lhRef stream) {
  if (!lhCloseFileStream(stream)) lhSignalErrorValue("error writing file", stream);
}

std::FILE* lhFileOf(lhRef stream) {
  if (!stream->stream.file) lhSignalErrorValue("port not open", stream);
  return stream->stream.file;
}

std::FILE* lhOpenFile(const std::string& path, const char* mode) {
  // Some systems open a folder for reading, as a file that is at its end.
  const auto status = os::fileStatus(path);
  return status && status->isFolder ? nullptr : os::openFile(path, mode).release();
}

std::FILE* lhOpenAlongPath(const std::string& name, const char* mode, std::string_view pathVariable,
                           std::string* fullPath) {
  const auto open = [&](const std::string& path) {
    std::FILE* const file = lhOpenFile(path, mode);
    if (file && fullPath) *fullPath = path;
    return file;
  };
  if (std::FILE* const file = open(name)) return file;
  for (const lhRef folder : ListElements(symbolValue(lhInternName(pathVariable)))) {
    if (!isString(folder)) continue;
    // The folder's text is put before the name as it stands: `lib/` and `a` give `lib/a`, but
    // `lib` gives `liba`.
    if (std::FILE* const file = open(stringText(folder) + name)) return file;
  }
  return nullptr;
}

void lhRequireOpenPort(lhRef port) {
  // Console streams are exempt, since their characters go through the host's hooks and not through
  // a file. `lhFileOf` is called just for its error.
  if (hasType(port, lhType::kFileStream) && !hasStreamFlag(port, kStreamConsole)) lhFileOf(port);
}

lhRef lhNextPortArg(Args& args) {
  const lhRef port = args.satisfying([](lhRef value) { return !value || isStream(value); });
  lhRequireOpenPort(port);
  return port;
}

lhRef lhNextInputPortArg(Args& args) {
  return nextPortWith(args, kStreamInput, "expecting input port");
}

lhRef lhNextOutputPortArg(Args& args) {
  return nextPortWith(args, kStreamOutput, "expecting output port");
}
