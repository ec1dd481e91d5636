// Primitives that steer the machine. Those with work to do after a procedure returns leave a frame
// for it, so none of them waits on the native stack.

#include "lisp/builtins/builtins.h"
#include "lisp/machine/calls.h"
#include "lisp/machine/continuation.h"
#include "lisp/machine/environments.h"
#include "lisp/machine/unwinding.h"
#include "lisp/objects/messages.h"
#include "lisp/syntax/printer.h"
#include "lisp/syntax/reader.h"

namespace {

// Replaces the arguments by the list's elements, the first on top, and returns their number.
int32_t spreadList(lhRef list) {
  lhDropArguments();
  int32_t count = 0;
  // Asking for room on the way is what ends a circular list.
  for (lhRef rest = list; isCons(rest); rest = cdr(rest)) lhRequireValueRoom(++count);
  lhValueStackPtr -= count;
  lhRef* slot = lhValueStackPtr;
  for (const lhRef element : ListElements(list)) *slot++ = element;
  return count;
}

// (apply procedure list)
void apply() {
  Args args;
  const lhRef procedure = args.any();
  const lhRef list = args.list();
  args.end();
  lhCallNextWithPushed(procedure, spreadList(list));
}

// (values value...)
void values() { lhReturnValueSpan(Args().rest()); }

// (values-list list)
void valuesList() {
  lhArgCount = spreadList(onlyArg(&Args::list));
  values();
}

// (call-with-current-continuation procedure)
void callWithCurrentContinuation() {
  const Root procedure = onlyArg();
  lhDropArguments();
  lhCallNext(procedure, {lhCaptureContinuation()});
}

// (throw tag value...)
void throwToTag() {
  Args args;
  const lhRef tag = args.any();
  lhThrow(tag, args.rest());
}

// (throw-error value)
void throwError() {
  const lhRef value[] = {onlyArg()};
  lhUnwindTo(lhFindCatchFrame(lhSymbols.error), value);
}

struct WithFileFrame {
  lhRef file;
};

void abandonFile() { lhCloseFileStream(lhTopFrame().as<WithFileFrame>().file); }

void finishWithFile() {
  lhClosePort(lhPopFrame<WithFileFrame>().file);
  lhFinishWith(lhValueReg);
}

constexpr lhFrameKind kWithFile = {"Withfile:file", kFrameWords<WithFileFrame>, finishWithFile,
                                   abandonFile};

// (call-with-input-file name procedure) and (call-with-output-file name procedure)
void lhCallWithFile(uint16_t flags, const char* mode) {
  Args args;
  const lhRef name = args.string();
  const lhRef procedure = args.any();
  args.end();
  const lhRef stream = lhNewFileStream(nullptr, flags);
  stream->stream.file = lhOpenFile(stringText(name), mode);
  if (!stream->stream.file) lhSignalErrorValue("can't open file", name);
  lhDropArguments();
  lhPushFrame(kWithFile, WithFileFrame{stream});
  lhCallNext(procedure, {stream});
}

struct LoadFrame {
  lhRef package;  // the current one when the load began
  lhRef environment;
  lhRef file;
  lhRef print;
};

void endLoad() {
  const auto& frame = lhTopFrame().as<LoadFrame>();
  symbolValue(lhSymbols.package) = frame.package;
  lhCloseFileStream(frame.file);
}

void lhLoadNextForm() {
  if (const std::optional<lhRef> form = lhReadDatum(lhTopFrame().as<LoadFrame>().file)) {
    return lhCallNext(symbolValue(lhSymbols.eval), {*form});
  }
  endLoad();
  lhPopFrame<LoadFrame>();
  lhFinishWith(lhTrueObject);
}

void afterLoadedForm() {
  const auto& frame = lhTopFrame().as<LoadFrame>();
  lhEnvReg = frame.environment;
  if (frame.print) {
    lhNewline(lhStandardOutputPort());
    lhStdPrint(lhValueReg);
  }
  lhLoadNextForm();
}

constexpr lhFrameKind kLoad = {"Load:package,env,file,print", kFrameWords<LoadFrame>,
                               afterLoadedForm, endLoad};

// (load name) and (load-noisily name)
void lhLoadFile(bool print) {
  const std::string name = onlyArg(&Args::text);
  const Root stream = lhNewFileStream(nullptr, kStreamInput);
  stream->stream.file = lhOpenAlongPath(name, "r", "*LOAD-PATH*");
  if (!stream->stream.file) return lhReturnValues(kNil);
  lhDropArguments();
  const lhRef environment = lhSaveCurrentEnvironment();
  lhPushFrame(kLoad,
              LoadFrame{symbolValue(lhSymbols.package), environment, stream, lhBoolean(print)});
  lhLoadNextForm();
}

struct ForceFrame {
  lhRef promise;
};

void keepPromisedValue() {
  const lhRef promise = lhPopFrame<ForceFrame>().promise;
  // The computation may have forced the same promise; the first value to arrive stands.
  if (promiseClosure(promise)) {
    promiseClosure(promise) = kNil;
    promiseValue(promise) = lhValueReg;
  }
  lhFinishWith(promiseValue(promise));
}

constexpr lhFrameKind kForce = {"Force:promise", kFrameWords<ForceFrame>, keepPromisedValue};

// (force value)
void force() {
  const lhRef value = onlyArg();
  if (!hasType(value, lhType::kPromise)) return lhReturnValues(value);
  if (!promiseClosure(value)) return lhReturnValues(promiseValue(value));
  lhDropArguments();
  lhPushFrame(kForce, ForceFrame{value});
  lhCallNext(promiseClosure(value), {});
}

constexpr lhPrimitive kPrimitives[] = {
    {"APPLY", apply},
    {"VALUES", values},
    {"VALUES-LIST", valuesList},
    {"CALL-WITH-CURRENT-CONTINUATION", callWithCurrentContinuation},
    {"CALL/CC", callWithCurrentContinuation},
    {"THROW", throwToTag},
    {"THROW-ERROR", throwError},
    {"CALL-WITH-INPUT-FILE", [] { lhCallWithFile(kStreamInput, "r"); }},
    {"CALL-WITH-OUTPUT-FILE", [] { lhCallWithFile(kStreamWriteOnly, "w"); }},
    {"LOAD", [] { lhLoadFile(false); }},
    {"LOAD-NOISILY", [] { lhLoadFile(true); }},
    {"FORCE", force},
    {"%SEND-SUPER", lhSendSuper},
};

}  // namespace

constinit const lhPrimitiveTable lhControlPrimitives = kPrimitives;
