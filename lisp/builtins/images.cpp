// Saving and restoring the workspace.

#include "lisp/builtins/builtins.h"
#include "lisp/machine/execute.h"
#include "lisp/persist/image.h"
#include "lisp/ports/port.h"
#include "platform/os/files.h"

namespace {

// (save path)
lhRef save() { return lhBoolean(lhWriteWorkspace(onlyArg(&Args::text))); }

// (restore path). It returns only if the file cannot be read.
lhRef restore() {
  const std::optional<std::string> image = os::readFile(onlyArg(&Args::text));
  if (!image) return kNil;
  lhLeaveWorkspace([replace = lhPrepareRestore(*image)] {
    replace();
    lhStdPutStr("[ returning to the top level ]\n");
  });
}

constexpr lhPrimitive kPrimitives[] = {{"SAVE", save}, {"RESTORE", restore}};

}  // namespace

constinit const lhPrimitiveTable lhImagePrimitives = kPrimitives;
