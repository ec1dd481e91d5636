#include "lisp/embed/entries.h"

#include "lisp/machine/execute.h"
#include "lisp/memory/makers.h"
#include "lisp/memory/packages.h"
#include "lisp/persist/fasl.h"
#include "lisp/syntax/printer.h"
#include "lisp/syntax/reader.h"

namespace {

// What the work answers, unless it ends in an error.
template <typename Work>
int trapped(Work work) {
  int result = kLispError;
  return lhWithErrorTarget([&] { result = work(); }) ? result : kLispError;
}

int send(std::span<lhRef> values, lhRef object, lhRef selector, RootedVector& arguments) {
  arguments.insert(arguments.begin(), selector);
  return lhInvokeUntrapped(values, object, arguments);
}

}  // namespace

int lhInvokeProcedure(std::span<lhRef> values, lhRef procedure, lhArguments arguments) {
  return trapped([&] { return lhInvokeUntrapped(values, procedure, arguments); });
}

int lhInvokeNamedProcedure(std::span<lhRef> values, std::string_view name, lhArguments arguments) {
  return trapped([&] {
    const RootedVector kept = arguments;
    const lhRef symbol = lhInternName(name);
    if (!isBound(symbol)) lhSignalErrorValue("unbound symbol", symbol);
    return lhInvokeUntrapped(values, symbolValue(symbol), kept);
  });
}

int lhSendToObject(std::span<lhRef> values, lhRef object, lhRef selector, lhArguments arguments) {
  return trapped([&] {
    RootedVector kept = arguments;
    return send(values, object, selector, kept);
  });
}

int lhSendToObjectNamed(std::span<lhRef> values, lhRef object, std::string_view selector,
                        lhArguments arguments) {
  return trapped([&] {
    const Root receiver = object;
    RootedVector kept = arguments;
    return send(values, receiver, lhInternName(selector), kept);
  });
}

int lhEvalValue(std::span<lhRef> values, lhRef expression) {
  return lhInvokeProcedure(values, symbolValue(lhSymbols.eval), {expression});
}

int lhEvalText(std::span<lhRef> values, std::string_view text) {
  lhRef expression = kNil;
  const int status = lhReadText(text, expression);
  return status == 0 ? lhEvalValue(values, expression) : status;
}

int lhReadText(std::string_view text, lhRef& datum) {
  return trapped([&] {
    const Root stream = lhNewStringStreamFromText(text);
    const std::optional<lhRef> read = lhReadDatum(stream);
    datum = read.value_or(lhEofObject);
    return read ? 0 : kNoDatum;
  });
}

int lhLoadNamedFile(std::string_view path) {
  return trapped([&] {
    const lhRef name = lhNewStringFromBytes(path);
    return lhInvokeUntrapped(symbolValue(lhSymbols.load), {name}) == lhTrueObject ? 0 : kLispError;
  });
}

int lhLoadFaslChunks(std::span<const std::string_view> pieces) {
  return trapped([&] {
    lhCollectGarbage();
    std::string text;
    for (const std::string_view piece : pieces) text += piece;
    lhLoadFaslText(text);
    return 0;
  });
}

std::optional<std::string> lhPrintToBuffer(lhRef value, bool escapes) {
  std::optional<std::string> text;
  lhWithErrorTarget([&] {
    const Root kept = value;
    const Root stream = lhNewStringStream();
    (escapes ? lhWrite : lhDisplay)(value, stream);
    text = stringView(lhStringStreamToString(stream));
  });
  return text;
}

void lhAssignSoftwareType(std::string_view name) {
  lhWithErrorTarget([&] {
    const lhRef type = lhInternName(name);
    symbolValue(lhInternName("*SOFTWARE-TYPE*")) = type;
  });
}
