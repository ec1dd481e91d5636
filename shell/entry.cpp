// The two entries that the host calls, one for each menu command.

#include <wx/window.h>

#include <new>

#include "platform/host/automation.h"
#include "platform/host/plugin_entry.h"
#include "platform/os/dialogs.h"
#include "psbridge/workers/suites.h"
#include "shell/plugin_app.h"
#include "shell/settings.h"

#ifdef _WIN32
#include <wx/app.h>
#include <wx/msw/private.h>
#include <wx/toplevel.h>

#include "platform/os/win32/window_classes.h"
#include "shell/dll_instance.h"
#include "shell/host_allocator.h"
#endif

namespace shell {
namespace {

#ifdef _WIN32
// Only the handle is taken: the window's messages still go straight to the host. The toolkit lets a
// top-level window that is showing own a dialog, and disables those in its list while one is modal.
class HostWindow final : public wxTopLevelWindow {
 public:
  explicit HostWindow(HWND window) {
    SetHWND(window);
    m_isShown = true;
    wxTopLevelWindows.Append(this);
  }
  ~HostWindow() override {
    DestroyChildren();
    SetHWND(nullptr);
  }
};

std::unique_ptr<wxWindow> adoptHostWindow() {
  const HWND window = os::ownHostWindow();
  return window ? std::make_unique<HostWindow>(window) : nullptr;
}
#else
std::unique_ptr<wxWindow> adoptHostWindow() { return nullptr; }
#endif

void showAbout(Command command) {
  if (command == Command::kMain) {
    os::showHostAlert("Tessaly " LOOMHALL_VERSION
                      "\nConverts Photoshop designs to web sites.\n\n" LOOMHALL_MAKER,
                      "About Tessaly");
  } else {
    os::showHostAlert("Tessaly Tools " LOOMHALL_VERSION "\n\n" LOOMHALL_MAKER,
                      "About Tessaly Tools");
  }
}

host::SuiteError dispatch(Command command, const char* caller, const char* selector) noexcept {
  const auto is = [&](const host::Request& request) {
    return host::basicSuite->IsEqual(caller, request.caller) &&
           host::basicSuite->IsEqual(selector, request.selector);
  };
  try {
    if (is(host::kAbout)) showAbout(command);
    if (is(host::kDoIt)) runToolkit(command, adoptHostWindow);
    return host::kNoError;
  } catch (const std::bad_alloc&) {
    return host::kOutOfMemory;
  } catch (host::SuiteError error) {
    return error;
  } catch (...) {
    return host::kParameterError;
  }
}

host::SuiteError enter(Command command, const char* caller, const char* selector,
                       const host::Message& message) {
  host::basicSuite = message.basic;
  host::pluginRef = message.self;
  host::SuiteError result = host::acquireSuites(suiteTable);
  if (result == host::kNoError) result = dispatch(command, caller, selector);
  host::releaseSuites(suiteTable);
  return result;
}

}  // namespace
}  // namespace shell

PLUGIN_ENTRY host::SuiteError PluginMain(const char* caller, const char* selector,
                                         host::Message* message) {
  return shell::enter(shell::Command::kMain, caller, selector, *message);
}

PLUGIN_ENTRY host::SuiteError PluginMainTools(const char* caller, const char* selector,
                                              host::Message* message) {
  return shell::enter(shell::Command::kTools, caller, selector, *message);
}

#ifdef _WIN32
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH || reason == DLL_PROCESS_DETACH) {
    shell::dllInstance = reason == DLL_PROCESS_ATTACH ? instance : nullptr;
    // The toolkit's resources and window classes are this module's, not the host's.
    wxSetInstance(static_cast<HINSTANCE>(shell::getDllInstance(nullptr)));
  }
  return TRUE;
}

// The runtime's other forms, for arrays and without exceptions, call these.
void* operator new(std::size_t size) { return shell::hostAllocateOrBorrow(size); }
void operator delete(void* block) noexcept { shell::hostFree(block); }
void operator delete(void* block, std::size_t) noexcept { shell::hostFree(block); }
#endif
