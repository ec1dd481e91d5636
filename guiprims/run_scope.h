// What the toolkit primitives keep for the length of one run of the plug-in.
#pragma once

#include "guiprims/toolkit/diagnostics.h"

namespace gui {

// Make one once the toolkit's application exists and before any Lisp runs; end it outside every
// event loop and before the toolkit is cleaned up. Its end silences every closure, deletes the
// windows that Lisp destroyed and all that Lisp still owns, and makes every foreign pointer stale.
class RunScope {
 public:
  RunScope();
  ~RunScope();
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  ConsoleDiagnostics diagnostics_;
};

}  // namespace gui
