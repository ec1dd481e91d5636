// Reading, writing and loading compiled procedures.

#include "lisp/builtins/builtins.h"
#include "lisp/persist/fasl.h"
#include "lisp/ports/port.h"

namespace {

// Closes the file however the loading ends.
struct LoadedFile {
  ~LoadedFile() { lhCloseFileStream(stream); }
  Root stream;
};

// (load-fasl-file path): NIL if there is no such file.
lhRef loadFaslFile() {
  std::FILE* const file = lhOpenAlongPath(onlyArg(&Args::text), "r", "*LOAD-PATH*");
  if (!file) return kNil;
  const LoadedFile loaded{lhNewFileStream(file, kStreamInput)};
  lhRunFaslProcedures(loaded.stream);
  return lhTrueObject;
}

// (fasl-write-procedure closure [port])
lhRef faslWriteProcedure() {
  Args args;
  const lhRef closure = args.closure();
  lhFaslWriteCode(lhLastOutputPortArg(args), closureCode(closure));
  return lhTrueObject;
}

// (fasl-read-procedure [port])
lhRef faslReadProcedure() { return lhFaslReadProcedure(lhLastInputPortArg()); }

constexpr lhPrimitive kPrimitives[] = {
    {"LOAD-FASL-FILE", loadFaslFile},
    {"FASL-WRITE-PROCEDURE", faslWriteProcedure},
    {"FASL-READ-PROCEDURE", faslReadProcedure},
};

}  // namespace

constinit const lhPrimitiveTable lhCompiledTextPrimitives = kPrimitives;
