// loomlisp [-%n CELLS] [-%v WORDS] [-%t] [FILE...]
//
// The engine and its library on standard input and output. It loads the files, and then is a
// listener until the end of input.

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "lisp/embed/engine.h"
#include "lisp/embed/entries.h"
#include "lisp/ports/stock_hooks.h"
#include "shell/boot/library.h"

namespace {

int (*readFromConsole)() = nullptr;
bool hasTakenInput = true;

int readAndNote() {
  const int character = readFromConsole();
  if (character != EOF) hasTakenInput = true;
  return character;
}

}  // namespace

int main(int argc, char** argv) {
  static lhHostHooks hooks = *lhConsoleHooks(argv[0]);
  readFromConsole = std::exchange(hooks.readConsoleChar, readAndNote);
  if (!lhStartEngine(&hooks, {argv, argv + argc}) || !shell::loadLibraryTexts()) {
    std::fputs("loomlisp: cannot start the engine\n", stderr);
    return EXIT_FAILURE;
  }

  // An abort, a RESTORE, or an error in a file ends the whole call. The listener is then started
  // afresh, for as long as that gets anywhere.
  int result = lhInvokeNamedProcedure({}, "*INITIALIZE*");
  while (result == kLispError && std::exchange(hasTakenInput, false)) {
    result = lhInvokeNamedProcedure({}, "*TOPLEVEL*");
  }
  if (!lhHostConsoleAtLineStart()) lhHostWriteConsoleChar('\n');
  lhWrapUp();
  return EXIT_SUCCESS;
}
