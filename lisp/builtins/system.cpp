// Primitives that reach the engine itself and the process around it.

#include <cstdlib>
#include <ctime>

#include "lisp/builtins/builtins.h"
#include "lisp/compiler/compiler.h"
#include "lisp/embed/engine.h"
#include "lisp/machine/inspection.h"
#include "lisp/ports/port.h"
#include "lisp/syntax/format.h"

namespace {

// (compile expression [environment]): a procedure of no arguments.
lhRef compile() {
  Args args;
  const lhRef expression = args.any();
  const lhRef environment = args.more() ? args.environment() : kNil;
  args.end();
  return lhNewClosure(lhCompileExpression(expression, environment), environment);
}

lhRef roomList() {
  const lhRoom room = lhRoomInfo();
  return lhList(room.collections, room.totalCells, room.freeCells, room.nodeSegments,
                room.vectorSegments, room.totalBytes);
}

// (room)
lhRef room() {
  Args().end();
  return roomList();
}

// (gc) collects; (gc node-segments vector-segments) adds memory instead.
lhRef gc() {
  Args args;
  if (!args.more()) {
    lhCollectGarbage();
    return roomList();
  }
  int32_t nodeSegments = args.fixnum();
  int32_t vectorSegments = args.fixnum();
  args.end();
  while (nodeSegments > 0 && lhAddNodeSegment(lhNodeSegmentSize)) --nodeSegments;
  while (vectorSegments > 0 && lhAddVectorSegment(lhVectorSegmentSize)) --vectorSegments;
  return roomList();
}

// (error control value...)
lhRef error() {
  Args args;
  const lhRef control = args.string();
  lhErrPutStr("\nerror: ");
  lhFormat(lhStandardErrorPort(), control, args.rest());
  lhPrintErrorContext(lhInnermostCaller());
  lhInvokeErrorHandler();
}

// (getarg index)
lhRef getArg() {
  const int32_t index = onlyArg(&Args::fixnum);
  return index >= 0 && index < std::ssize(lhArgv) ? toLisp(lhArgv[index]) : kNil;
}

// (get-time): seconds since 1970.
lhRef getTime() {
  Args().end();
  return toLisp(std::time(nullptr));
}

// (get-environment-variable name)
lhRef getEnvironmentVariable() {
  const char* const value = std::getenv(onlyArg(&Args::text).c_str());
  return value ? lhNewStringFromText(value) : kNil;
}

// (idle)
lhRef idle() {
  Args().end();
  lhRunIdleHook();
  return kNil;
}

// (exit): NIL if the host carries on.
lhRef exitEngine() {
  Args().end();
  lhWrapUp();
  return kNil;
}

constexpr lhPrimitive kPrimitives[] = {
    {"COMPILE", compile},
    {"GC", gc},
    {"ROOM", room},
    {"ERROR", error},
    {"GETARG", getArg},
    {"GET-TIME", getTime},
    {"GET-ENVIRONMENT-VARIABLE", getEnvironmentVariable},
    {"IDLE", idle},
    {"EXIT", exitEngine},
    {"QUIT", exitEngine},
};

}  // namespace

constinit const lhPrimitiveTable lhSystemPrimitives = kPrimitives;
