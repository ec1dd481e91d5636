/*
 * Runs the plug-in once, inside a toolkit that is started and stopped around it. runToolkit keeps
 * a Run on its own stack and lends it to the application object, whose OnInit does the whole job
 * and then returns false, so that wxEntry comes straight back. An exception is caught before it
 * reaches a toolkit frame, stored in the Run, and thrown again once wxEntry has returned.
 */
#include "shell/plugin_app.h"

#include <wx/app.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/image.h>
#include <wx/init.h>

#include <exception>
#include <optional>

#include "guiprims/run_scope.h"
#include "guiprims/system/server_resources.h"
#include "guiprims/toolkit/modal.h"
#include "platform/host/module_paths.h"
#include "platform/os/dialogs.h"
#include "psbridge/workers/documents.h"
#include "psbridge/workers/queries.h"
#include "shell/central.h"
#include "shell/host_allocator.h"
#include "shell/installation.h"
#include "shell/save_continue.h"
#include "shell/settings.h"

namespace shell {
namespace {

constexpr int32_t kNewestHostVersion = 10;

// What outlives the toolkit.
struct Run {
  Command command;
  HostWindowAdopter adoptHostWindow;
  // Empty until startUp has passed its checks. It goes with the Run, after the dialog that holds a
  // pointer to it.
  std::optional<LispHost> theLispHost = {};
  std::exception_ptr failure = {};
};

bool hostIsSupported() {
  HostVersion version;
  psGetHostVersion(version);
  // Only the major number counts: any 10.x passes, 11 does not.
  if (version.major <= kNewestHostVersion) return true;
  os::showHostAlert(
      "This version of Tessaly is not supported by this version of Photoshop.  "
      "Check for an update at " LOOMHALL_UPDATE_ADDRESS,
      "Photoshop Incompatibility");
  return false;
}

bool saveFirst(wxWindow* parent) {
  if (!saveContinue(parent).ask()) return false;
  if (psSaveDocument() == host::kNoError) return true;
  os::showHostAlert("Your document could not be saved, so Tessaly cannot continue.",
                    "Save Document");
  return false;
}

class PluginApp final : public wxApp {
 public:
  explicit PluginApp(Run& run) : run_(run) {}

  // Always false: the run is over by then, and the toolkit needs no main loop of its own.
  bool OnInit() override {
    try {
      startUp();
    } catch (...) {
      OnExceptionInMainLoop();
    }
    return false;
  }

  bool ProcessIdle() override {
    // A failure that was kept and not thrown cannot unwind the modal loop, so the idle pass looks
    // for it and ends the dialog.
    if (hasKeptFailure() && currentEditor) gui::endModal(*currentEditor, kNil);
    return wxApp::ProcessIdle();
  }

  // Ends the modal loop.
  bool OnExceptionInMainLoop() override {
    // The first exception wins; one that follows while the dialog closes does not replace it.
    if (!run_.failure) run_.failure = std::current_exception();
    return false;
  }

 private:
  void startUp();
  void showMainDialog(wxWindow* parent);

  Run& run_;
};

void PluginApp::startUp() {
  wxInitAllImageHandlers();
  const std::unique_ptr<wxWindow> parent = run_.adoptHostWindow();

  const bool isSupported = hostIsSupported();
  bool isDirty = false;
  psIsDocumentDirty(isDirty);
  // One test covers both host calls above, so isDirty is not relied on after a kept failure.
  if (!isSupported || hasKeptFailure()) return;
  if (isDirty && run_.command == Command::kMain && !saveFirst(parent.get())) return;

  gui::ServerFileSystemHandler::install();
  wxFileSystem::AddHandler(new wxZipFSHandler);

  const std::string libraryPath = makeLibraryPath(host::getPluginPath());
  const CoreState core = checkCoreDigest(libraryPath);
  if (core == CoreState::kRefused) {
    return os::showHostAlert("Missing core.sox.  Re-install Tessaly and try again.",
                             "Installation Error");
  }
  // Must come before the dialog, which is given the address of this object.
  run_.theLispHost.emplace(libraryPath, run_.command, core == CoreState::kSound);
  showMainDialog(parent.get());
}

void PluginApp::showMainDialog(wxWindow* parent) {
  // Declared before leftOver and so destroyed after it, when a dialog left over has been deleted.
  const gui::RunScope toolkitObjects;
  // The program destroys the dialog as it closes it, but not if the run ends in another way.
  const std::unique_ptr<central, void (*)(central*)> leftOver(
      new central(parent,
                  run_.command == Command::kTools ? "Tessaly Tools"
                                                  : "Tessaly  -  Name some layers, get a web site.",
                  &*run_.theLispHost),
      [](central*) { delete currentEditor; });

  run_.theLispHost->init();
  if (hasKeptFailure()) return;
  SetTopWindow(currentEditor);
  gui::showModal(*currentEditor);
  // Programs rely on being closed once more, however the modal loop ended.
  if (currentEditor) currentEditor->Close(/*force=*/true);
}

}  // namespace

void runToolkit(Command command, HostWindowAdopter adoptHostWindow) {
  Run run = {command, adoptHostWindow};
  // The toolkit's clean-up deletes the application object, so nothing here owns it.
  wxApp::SetInstance(new PluginApp(run));
  char name[] = "Loomhall";
  char* arguments[] = {name, nullptr};
  int argumentCount = 1;
  wxEntry(argumentCount, arguments);
  // Comes first, so a kept failure is reported ahead of an exception stored in the Run.
  throwKeptFailure();
  if (run.failure) std::rethrow_exception(run.failure);
}

}  // namespace shell
