// What the plug-in remembers from one call to the next. It lives in a handle that the host keeps.
#pragma once

#include "platform/host/export_record.h"

namespace kestrow {

struct PluginGlobals {
  // These two belong to the current call.
  host::Error* result = nullptr;
  host::ExportRecord* exportRecord = nullptr;
  // Whether a replayed step asks for the dialog. It is shown either way.
  host::Boolean displayDialog = true;
  uint32_t reserved = 0;
  // The scripting parameter, held from Start until Finish hands it back.
  host::Handle alias = nullptr;
};
static_assert(!host::kIs32Bit || sizeof(PluginGlobals) == 20);

// Locks the globals that the host's data word holds, making them first if it holds none. Null if
// that fails.
PluginGlobals* allocatePluginGlobals(const host::HandleProcs* procs, intptr_t& data);

void unlockPluginGlobals(const host::HandleProcs* procs, intptr_t data);

}  // namespace kestrow
