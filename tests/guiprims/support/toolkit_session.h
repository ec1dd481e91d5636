// A Lisp session with the toolkit primitives, on a desktop of its own.
#pragma once

#include <functional>
#include <string>

#include "guiprims/run_scope.h"
#include "tests/lisp/support/lisp_session.h"
#include "tests/support/desktop/desktop.h"

// Starts the desktop and the toolkit, with its image and file-system handlers, at the first call.
// They last until the test program ends.
Desktop& testDesktop();

// One run of the plug-in, as far as the primitives can tell. An assertion of the toolkit's fails
// the test. Lisp also has the TEST- primitives of probes.cpp.
class ToolkitSession : public LispSession {
 public:
  explicit ToolkitSession(Collection collection = Collection::kWhenNeeded,
                          const std::function<void()>& prepare = {});

 private:
  gui::RunScope run_;
};

// `registerCaseFiles`, with each file in a `ToolkitSession`.
bool registerToolkitCaseFiles(const std::string& suite, const std::string& folder,
                              const std::function<void()>& prepare = {});
