// Writing characters and values, and the transcript of the console.

#include "lisp/builtins/builtins.h"
#include "lisp/ports/host_hooks.h"
#include "lisp/syntax/format.h"
#include "lisp/syntax/printer.h"

namespace {

void printOnNewLine(lhRef value, lhRef port) {
  lhNewline(port);
  lhWrite(value, port);
  lhPutC(port, ' ');
}

// (write value [port]), (display value [port]), (print value [port])
template <void (*Print)(lhRef value, lhRef port)>
lhRef printValue() {
  Args args;
  const lhRef value = args.any();
  const Root port = lhLastOutputPortArg(args);
  Print(value, port);
  return lhTrueObject;
}

// (write-char character [port])
lhRef writeChar() {
  Args args;
  const int character = args.character();
  lhPutC(lhLastOutputPortArg(args), character);
  return lhTrueObject;
}

// (newline [port]), (fresh-line [port])
template <void (*EndLine)(lhRef port)>
lhRef endLine() {
  EndLine(lhLastOutputPortArg());
  return lhTrueObject;
}

// (flush-output)
lhRef flushOutput() {
  Args().end();
  lhHostFlushConsoleOutput();
  return lhTrueObject;
}

// (write-size value), (display-size value)
template <int32_t (*Measure)(lhRef)>
lhRef printedSize() {
  return lhNewFixnum(Measure(onlyArg()));
}

// (print-breadth [limit]), (print-depth [limit]): what is no integer removes the limit.
template <int32_t& Limit>
lhRef lhPrintLimitAccess() {
  if (Args().more()) {
    const lhRef value = onlyArg();
    Limit = isFixnum(value) ? fixnumValue(value) : -1;
  }
  return Limit < 0 ? kNil : lhNewFixnum(Limit);
}

bool isFormatDestination(lhRef value) {
  return !value || value == lhTrueObject ||
         (isStream(value) && hasStreamFlag(value, kStreamOutput));
}

// (format destination control value...): NIL asks for a string, #T for the standard output.
lhRef format() {
  Args args;
  const lhRef destination = args.satisfying(isFormatDestination);
  Root port = destination;
  if (!destination) port = lhNewStringStream();
  if (destination == lhTrueObject) port = lhStandardOutputPort();
  lhRequireOpenPort(port);
  const lhRef control = args.string();
  lhFormat(port, control, args.rest());
  return destination ? kNil : lhStringStreamToString(port);
}

// (transcript-on path)
lhRef transcriptOn() { return lhBoolean(lhOpenTranscript(onlyArg(&Args::text))); }

// (transcript-off)
lhRef transcriptOff() {
  Args().end();
  return lhBoolean(lhCloseTranscript());
}

constexpr lhPrimitive kPrimitives[] = {
    {"WRITE", printValue<lhWrite>},
    {"DISPLAY", printValue<lhDisplay>},
    {"PRINT", printValue<printOnNewLine>},
    {"WRITE-CHAR", writeChar},
    {"NEWLINE", endLine<lhNewline>},
    {"FRESH-LINE", endLine<lhFreshLine>},
    {"FLUSH-OUTPUT", flushOutput},
    {"WRITE-SIZE", printedSize<lhWriteSize>},
    {"DISPLAY-SIZE", printedSize<lhDisplaySize>},
    {"PRINT-BREADTH", lhPrintLimitAccess<lhPrintBreadth>},
    {"PRINT-DEPTH", lhPrintLimitAccess<lhPrintDepth>},
    {"FORMAT", format},
    {"TRANSCRIPT-ON", transcriptOn},
    {"TRANSCRIPT-OFF", transcriptOff},
};

}  // namespace

constinit const lhPrimitiveTable lhOutputPrimitives = kPrimitives;
