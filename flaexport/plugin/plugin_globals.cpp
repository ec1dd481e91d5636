/*
 * Keeps the globals in a handle of the host, with the data word holding the handle itself. Each
 * call locks them through allocatePluginGlobals, and the pointer it gets is good only until
 * unlockPluginGlobals.
 */
#include "flaexport/plugin/plugin_globals.h"

#include <new>

#include "platform/host/handles.h"

namespace kestrow {

PluginGlobals* allocatePluginGlobals(const host::HandleProcs* procs, intptr_t& data) {
  if (data != 0) {
    return reinterpret_cast<PluginGlobals*>(
        host::hostLockHandle(procs, reinterpret_cast<host::Handle>(data)));
  }
  const host::Handle handle = host::hostNewHandle(procs, sizeof(PluginGlobals));
  if (!handle) return nullptr;
  void* place = host::hostLockHandle(procs, handle);
  if (!place) {
    host::hostDisposeHandle(procs, handle);
    return nullptr;
  }
  // Set only after the lock has worked, so a failed attempt leaves 0 and the next call starts
  // afresh.
  data = reinterpret_cast<intptr_t>(handle);
  return new (place) PluginGlobals;
}

void unlockPluginGlobals(const host::HandleProcs* procs, intptr_t data) {
  host::hostUnlockHandle(procs, reinterpret_cast<host::Handle>(data));
}

}  // namespace kestrow
