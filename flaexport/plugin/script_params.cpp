/*
 * Takes the scripting parameter from the host's descriptor and later hands it back.
 * readScriptParams stores it as an alias in the globals, and writeScriptParams writes that alias
 * out and disposes of it. Both need globals.exportRecord to be that of the current call.
 */
#include "flaexport/plugin/script_params.h"

#include "platform/host/handles.h"

namespace kestrow {
namespace {

constexpr host::TypeId kInKey = "In  "_id;

void dropAlias(PluginGlobals& globals) {
  if (globals.alias) host::hostDisposeHandle(globals.exportRecord->handleProcs, globals.alias);
  // Cleared so that a second call finds nothing to dispose of.
  globals.alias = nullptr;
}

void readAlias(PluginGlobals& globals, const host::ReadDescriptorProcs& read,
               host::ReadToken token) {
  host::TypeId key = 0;
  host::TypeId type = 0;
  int32_t flags = 0;
  while (read.GetKey(token, &key, &type, &flags)) {
    if (key != kInKey) continue;
    // Should the key come twice, the earlier handle is disposed of before GetAlias writes over it.
    dropAlias(globals);
    read.GetAlias(token, &globals.alias);
  }
}

}  // namespace

bool readScriptParams(PluginGlobals& globals) {
  // An export that never reached Finish has left its alias behind.
  dropAlias(globals);
  host::DescriptorParameters* parameters = globals.exportRecord->descriptorParameters;
  // With no descriptor to consult, the answer is to show the dialog.
  if (!host::descriptorProcsAvailable(parameters)) return true;

  host::TypeId expectedKeys[] = {kInKey, 0};
  if (const host::ReadToken token = parameters->read->Open(parameters->descriptor, expectedKeys)) {
    readAlias(globals, *parameters->read, token);
    const host::Error error =
        host::closeReader(*parameters, globals.exportRecord->handleProcs, token);
    // A recording need not hold the parameter, so its absence is no failure. Any other error
    // becomes the result of the call.
    if (error != host::kMissingParameter) *globals.result = error;
  }
  return parameters->playInfo == host::DescriptorParameters::kPlayWithDialog;
}

void writeScriptParams(PluginGlobals& globals) {
  host::DescriptorParameters* parameters = globals.exportRecord->descriptorParameters;
  if (!host::descriptorProcsAvailable(parameters)) return;
  if (const host::WriteToken token = parameters->write->Open()) {
    if (globals.alias) parameters->write->PutAlias(token, kInKey, globals.alias);
    host::closeWriter(*parameters, globals.exportRecord->handleProcs, token);
  }
  dropAlias(globals);
}

}  // namespace kestrow
