// Units, codes and messages of the action interface, for workers that need them in another form.
#pragma once

#include <string>

#include "platform/host/action_suites.h"
#include "platform/os/locations.h"
#include "psbridge/workers/status.h"

// A value in a unit that has nothing to do with pixels is passed through by the first, and gives 0
// in the second. The resolution is in pixels to the inch.
double psUnitToPixels(double value, host::TypeId unit, double resolution);
double psPixelsToUnit(double value, host::TypeId unit, double resolution);

inline host::TypeId psTextToCode(std::string_view text) { return textToCode(text); }

inline std::string psGetDefaultFolder() { return os::systemDriveRoot(); }

// The message in the answer to an event, if there is one. It and its NUL must fit `size`.
PsStatus psReadMessageText(host::ActionDescriptor result, uint32_t size, std::string& message);
