// An engine in which a fuzzer's programs can do no harm, and must come to an end.
#pragma once

#include <cstdint>
#include <string_view>

#include "lisp/embed/engine.h"
#include "lisp/embed/entries.h"
#include "lisp/machine/execute.h"
#include "lisp/machine/unwinding.h"
#include "lisp/memory/heap.h"
#include "lisp/memory/packages.h"
#include "lisp/ports/port.h"
#include "lisp/syntax/printer.h"

class Sandbox {
 public:
  // Runs the work on a port that holds the input, in a fresh workspace.
  static void run(const uint8_t* data, size_t size, void (*work)(lhRef port)) {
    static constexpr lhHostHooks kHooks = {.pollConsoleKey = pollConsoleKey};
    polls_ = 0;
    lhHeapLimit = kHeapBytes;
    lhPrintBreadth = lhPrintDepth = -1;
    lhTraceFlag = false;
    lhStartEngine(&kHooks);
    for (const std::string_view name : kUnsafePrimitives) {
      symbolValue(lhInternName(name)) = lhUnboundMarker;
    }
    lhWithErrorTarget([&] {
      const Root port = lhNewStringStreamFromText({reinterpret_cast<const char*>(data), size});
      work(port);
    });
  }

 private:
  static constexpr int kPollsAllowed = 500;
  static constexpr int32_t kHeapBytes = 2 << 20;

  // They reach files, processes or raw memory.
  static constexpr std::string_view kUnsafePrimitives[] = {
      "OPEN-INPUT-FILE",
      "OPEN-OUTPUT-FILE",
      "OPEN-APPEND-FILE",
      "OPEN-UPDATE-FILE",
      "CALL-WITH-INPUT-FILE",
      "CALL-WITH-OUTPUT-FILE",
      "LOAD",
      "LOAD-NOISILY",
      "LOAD-FASL-FILE",
      "TRANSCRIPT-ON",
      "SAVE",
      "RESTORE",
      "SYSTEM",
      "LOAD-LIBRARY",
      "ALLOCATE-CMEMORY",
      "GET-CRECORD-FIELD",
      "SET-CRECORD-FIELD!",
      "GET-CRECORD-STRING",
      "SET-CRECORD-STRING!",
  };

  // A program can catch the interrupt, so one that goes on regardless is aborted.
  static int pollConsoleKey() {
    if (++polls_ > 2 * kPollsAllowed) lhJumpToErrorTarget();
    return polls_ > kPollsAllowed ? controlKey('C') : 0;
  }

  static inline int polls_ = 0;
};
