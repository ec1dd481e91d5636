// The notation of the event log:
//
//     'setd' {'null': ref('Lyr ' id 7), 'T   ': 'Lyr '{'Opct': 150@'#Prc'}}
#pragma once

#include <string>

#include "easel/host/action_values.h"

namespace easel {

// One line, without its line end. The arguments may be null.
std::string describeEvent(TypeId event, const Descriptor* arguments);

}  // namespace easel
