#include "guiprims/toolkit/diagnostics.h"

#include <wx/recguard.h>

#include "guiprims/toolkit/text.h"
#include "lisp/ports/host_hooks.h"

namespace gui {
namespace {

void report(const char* kind, const wxString& message) noexcept {
  // The console is a toolkit window too, and may have complaints of its own.
  static wxRecursionGuardFlag reporting;
  const wxRecursionGuard guard(reporting);
  if (guard.IsInside()) return;
  try {
    if (!lhHostConsoleAtLineStart()) lhHostWriteConsoleChar('\n');
    lhHostWriteConsoleText(std::string("toolkit ") + kind + ": " + fromToolkit(message) + "\n");
    lhHostFlushConsoleOutput();
  } catch (...) {
    // With no memory left for the report, there is nobody to tell.
  }
}

void reportAssertion(const wxString&, int, const wxString& function, const wxString& condition,
                     const wxString& message) {
  report("assertion", (message.empty() ? condition : message) + " (in " + function + ")");
}

}  // namespace

ConsoleDiagnostics::ConsoleDiagnostics()
    : formerLog_(SetActiveTarget(this)),
      formerAssertHandler_(wxSetAssertHandler(reportAssertion)) {}

ConsoleDiagnostics::~ConsoleDiagnostics() {
  wxSetAssertHandler(formerAssertHandler_);
  SetActiveTarget(formerLog_);
}

void ConsoleDiagnostics::DoLogRecord(wxLogLevel level, const wxString& message,
                                     const wxLogRecordInfo&) {
  if (level <= wxLOG_Error) report("error", message);
  if (level == wxLOG_Warning) report("warning", message);
  if (level == wxLOG_Message) report("message", message);
}

}  // namespace gui
