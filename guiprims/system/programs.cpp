// Starting other programs. The toolkit's own calls for this are avoided: they leave a SIGCHLD
// handler behind that crashes the next run, and its shell breaks on single quotes.

#include "guiprims/families.h"
#include "guiprims/toolkit/deferral.h"
#include "platform/os/launch.h"

namespace gui {
namespace {

// (wx-execute command-line)
void execute() {
  os::startProgram(onlyArg(&Args::text));
  lhReturnValues();
}

// (wx-shell command)
void runInShell() {
  // Windows are still sent their messages during the wait.
  const HandlerScope scope;
  os::runInInterpreter(onlyArg(&Args::text));
  lhReturnValues();
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-EXECUTE", execute},
    {"WX-SHELL", runInShell},
};

}  // namespace

constinit const lhPrimitiveTable kProgramPrimitives = kPrimitives;

}  // namespace gui
