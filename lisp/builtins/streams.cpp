// Opening, closing, positioning and telling apart the kinds of stream.

#include <array>

#include "lisp/builtins/builtins.h"
#include "lisp/memory/packages.h"
#include "lisp/ports/port.h"

namespace {

template <uint16_t Direction>
bool isStreamFor(lhRef value) {
  return isStream(value) && hasStreamFlag(value, Direction);
}

bool isBinaryMode(lhRef mode) {
  if (mode == lhInternName("BINARY")) return true;
  if (mode != lhInternName("TEXT")) lhSignalErrorValue("unrecognized open mode", mode);
  return false;
}

// (open-input-file path [mode]) and its kin: NIL if the file cannot be opened.
lhRef lhOpenFileStream(const char* mode, uint16_t flags) {
  Args args;
  const std::string path = args.text();
  const bool binary = args.more() && isBinaryMode(args.symbol());
  args.end();
  if (binary) flags |= kStreamBinary;
  std::FILE* const file = binary ? lhOpenBinaryFile(path, mode) : lhOpenFile(path, mode);
  return file ? lhNewFileStream(file, flags) : kNil;
}

// (close-port stream) and its kin
template <bool (*IsAccepted)(lhRef)>
lhRef closePort() {
  lhClosePort(onlyArgThat(IsAccepted));
  return kNil;
}

// (get-file-position stream)
lhRef getFilePosition() {
  return toLisp(std::ftell(lhFileOf(onlyArgThat(hasAnyType<lhType::kFileStream>))));
}

// (set-file-position! stream offset origin)
lhRef setFilePosition() {
  constexpr std::array kOrigins = {SEEK_SET, SEEK_CUR, SEEK_END};
  Args args;
  const lhRef stream = args.ofType(lhType::kFileStream);
  const int32_t offset = args.fixnum();
  const auto origin = static_cast<uint32_t>(args.fixnum());
  args.end();
  std::FILE* const file = lhFileOf(stream);
  if (origin >= kOrigins.size() || std::fseek(file, offset, kOrigins[origin]) != 0) return kNil;
  lhFlushInput(stream);
  return lhTrueObject;
}

// (current-input-port) and its kin, (make-string-output-stream)
template <lhRef (*Port)()>
lhRef portOfNoArguments() {
  Args().end();
  return Port();
}

size_t nextBound(Args& args, lhRef string, int32_t otherwise) {
  const int32_t bound = args.fixnumOr(otherwise);
  if (bound < 0 || bound > stringLength(string)) {
    lhSignalErrorValue("string index out of bounds", lhNewFixnum(bound));
  }
  return static_cast<size_t>(bound);
}

// (make-string-input-stream string [start [end]])
lhRef makeStringInputStream() {
  Args args;
  const lhRef string = args.string();
  const size_t start = nextBound(args, string, 0);
  const size_t end = nextBound(args, string, stringLength(string));
  args.end();
  return lhNewStringStreamFromText(stringView(string).substr(start, start < end ? end - start : 0));
}

// (get-output-stream-string stream)
lhRef getOutputStreamString() {
  return lhStringStreamToString(onlyArgThat(hasAnyType<lhType::kStringStream>));
}

// (make-object-stream object)
lhRef makeObjectStream() { return lhNewObjectStream(onlyArg(&Args::object), kStreamTwoWay); }

constexpr lhPrimitive kPrimitives[] = {
    {"OPEN-INPUT-FILE", +[] { return lhOpenFileStream("r", kStreamInput); }},
    {"OPEN-OUTPUT-FILE", +[] { return lhOpenFileStream("w", kStreamWriteOnly); }},
    {"OPEN-APPEND-FILE", +[] { return lhOpenFileStream("a", kStreamWriteOnly); }},
    {"OPEN-UPDATE-FILE", +[] { return lhOpenFileStream("r+", kStreamTwoWay); }},
    {"CLOSE-PORT", closePort<isStream>},
    {"CLOSE-INPUT-PORT", closePort<isStreamFor<kStreamInput>>},
    {"CLOSE-OUTPUT-PORT", closePort<isStreamFor<kStreamOutput>>},
    {"GET-FILE-POSITION", getFilePosition},
    {"SET-FILE-POSITION!", setFilePosition},
    {"CURRENT-INPUT-PORT", portOfNoArguments<lhStandardInputPort>},
    {"CURRENT-OUTPUT-PORT", portOfNoArguments<lhStandardOutputPort>},
    {"CURRENT-ERROR-PORT", portOfNoArguments<lhStandardErrorPort>},
    {"MAKE-STRING-INPUT-STREAM", makeStringInputStream},
    {"MAKE-STRING-OUTPUT-STREAM", portOfNoArguments<lhNewStringStream>},
    {"GET-OUTPUT-STREAM-STRING", getOutputStreamString},
    {"MAKE-OBJECT-STREAM", makeObjectStream},
    {"PORT?", lhPredicate<isStream>},
    {"INPUT-PORT?", lhPredicate<isStreamFor<kStreamInput>>},
    {"OUTPUT-PORT?", lhPredicate<isStreamFor<kStreamOutput>>},
};

}  // namespace

constinit const lhPrimitiveTable lhStreamPrimitives = kPrimitives;
