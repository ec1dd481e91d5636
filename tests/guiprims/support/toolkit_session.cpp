/*
 * Starts one desktop and one toolkit for the whole test program, on the first `testDesktop()`, and
 * builds each Lisp session on top of them. A session's set-up asks for the desktop before it
 * registers primitives, then runs the caller's `prepare`. The global test environment shuts the
 * toolkit down after the last test.
 */
#include "tests/guiprims/support/toolkit_session.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/image.h>

#include <optional>
#include <stdexcept>

#include "guiprims/registration.h"
#include "guiprims/system/server_resources.h"
#include "tests/guiprims/support/probes.h"

namespace {

class Toolkit : public testing::Environment {
 public:
  Desktop& desktop() {
    if (!desktop_) start();
    return *desktop_;
  }

  void TearDown() override {
    if (started_) wxEntryCleanup();
    started_ = false;
  }

 private:
  void start() {
    desktop_.emplace();
    // `wxEntryStart` uses an application object that is already set, and `wxEntryCleanup` deletes
    // it.
    wxApp::SetInstance(new wxApp);
    int count = 0;
    started_ = wxEntryStart(count, static_cast<wxChar**>(nullptr));
    if (!started_) throw std::runtime_error("the toolkit did not start");
    wxInitAllImageHandlers();
    gui::ServerFileSystemHandler::install();
    wxFileSystem::AddHandler(new wxZipFSHandler);
  }

  // Never ended before the process: GTK exits when it loses its display.
  static inline std::optional<Desktop> desktop_;
  bool started_ = false;
};

// GoogleTest owns the environment; registering it starts nothing yet.
auto* const toolkit = static_cast<Toolkit*>(testing::AddGlobalTestEnvironment(new Toolkit));

void failOnAssertion(const wxString& file, int line, const wxString&, const wxString& condition,
                     const wxString& message) {
  // A non-fatal failure, so the test goes on after the assertion.
  ADD_FAILURE_AT(file.utf8_str(), line) << condition.utf8_string() << ": " << message.utf8_string();
}

}  // namespace

Desktop& testDesktop() { return toolkit->desktop(); }

ToolkitSession::ToolkitSession(Collection collection, const std::function<void()>& prepare)
    : LispSession(collection, [&] {
        testDesktop();
        gui::registerWxPrimitives();
        gui::registerOsPrimitives();
        registerProbes();
        // Calling an empty `std::function` would throw.
        if (prepare) prepare();
      }) {
  wxSetAssertHandler(failOnAssertion);
}

bool registerToolkitCaseFiles(const std::string& suite, const std::string& folder,
                              const std::function<void()>& prepare) {
  // Copies `prepare`, since the default argument is a temporary that this call does not outlast.
  return registerCaseFiles(suite, folder, [=](const std::string& path, Collection collection) {
    ToolkitSession(collection, prepare).runCases(path);
  });
}
