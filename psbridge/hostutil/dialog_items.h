// Radio buttons, check boxes and number fields, beyond what os::Dialog does itself.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/os/dialogs.h"

namespace hostutil {

std::optional<int> firstCheckedItem(const os::Dialog& dialog, int first, int last);

// Gives the new state.
bool toggleItem(os::Dialog& dialog, int item);

void writeNumber(os::Dialog& dialog, int item, double value, int decimals = 0);

// False if the field holds no number within the bounds. The user has then been told, and the field
// is selected; a number that was out of range is clamped, in the field and in `value`.
bool readInteger(os::Dialog& dialog, int item, int32_t min, int32_t max, int32_t& value);
bool readDecimal(os::Dialog& dialog, int item, double min, double max, int decimals, double& value);

}  // namespace hostutil
