// Any text is read, compiled, run and its value printed. The case files make a good first corpus.

#include "lisp/syntax/reader.h"
#include "tests/lisp/fuzz/sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Sandbox::run(data, size, [](lhRef port) {
    while (const auto datum = lhReadDatum(port)) {
      lhRef value = kNil;
      if (lhEvalValue({&value, 1}, *datum) > 0) lhStdPrint(value);
    }
  });
  return 0;
}
