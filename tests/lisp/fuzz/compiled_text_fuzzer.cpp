// Any text is loaded as compiled procedures. What `compile-file` writes makes a good first corpus.

#include "lisp/persist/fasl.h"
#include "tests/lisp/fuzz/sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Sandbox::run(data, size, lhRunFaslProcedures);
  return 0;
}
