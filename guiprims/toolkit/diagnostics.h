// The toolkit's complaints, which it would otherwise show in dialogs that block the program.
#pragma once

#include <wx/log.h>

namespace gui {

// While one exists, failed assertions and logged errors, warnings and messages go to the Lisp
// console. Traces, which may hold whatever is sent to a server, go nowhere.
class ConsoleDiagnostics final : wxLog {
 public:
  ConsoleDiagnostics();
  ~ConsoleDiagnostics() override;

 private:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override;

  wxLog* formerLog_;
  wxAssertHandler_t formerAssertHandler_;
};

}  // namespace gui
