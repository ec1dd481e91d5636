// The one parameter of a recorded export. It is handed back as it came and never used: the output
// is always named after the document.
#pragma once

#include "flaexport/plugin/plugin_globals.h"

namespace kestrow {

// Returns whether the host asks for the dialog.
bool readScriptParams(PluginGlobals& globals);

void writeScriptParams(PluginGlobals& globals);

}  // namespace kestrow
