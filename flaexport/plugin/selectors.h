// The steps through which the host takes an export.
#pragma once

#include "platform/host/export_record.h"

namespace kestrow {

// Every selector but About.
void runSelector(host::ExportSelector selector, host::ExportRecord& record, intptr_t& data,
                 host::Error& result);

}  // namespace kestrow
