#include "shell/dll_instance.h"

#include "platform/host/auto_suite.h"
#include "platform/host/plugin_suites.h"

namespace shell {

void* getDllInstance(host::PluginRef plugin) {
  if (!plugin) return dllInstance;
  host::AutoSuite<host::AccessSuite> suite;
  host::AccessRef access = nullptr;
  if (suite->GetPluginAccess(plugin, &access) == host::kNoError && access) {
    host::AccessInfo info = {};
    if (suite->GetAccessInfo(access, &info) != host::kNoError) info = {};
    dllInstance = info.module ? info.module : info.defaultModule;
  }
  return dllInstance;
}

}  // namespace shell
