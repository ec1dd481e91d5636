// The two entries that the host calls, one for each menu command.

#include <wx/window.h>

#include <new>

#include "platform/host/automation.h"
#include "platform/os/dialogs.h"
#include "psbridge/workers/suites.h"
#include "shell/plugin_app.h"
#include "shell/settings.h"

#ifdef _WIN32
#define PLUGIN_ENTRY extern "C" __declspec(dllexport)
#else
#define PLUGIN_ENTRY extern "C" __attribute__((visibility("default")))
#endif

namespace shell {
namespace {

std::unique_ptr<wxWindow> adoptHostWindow() { return nullptr; }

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
