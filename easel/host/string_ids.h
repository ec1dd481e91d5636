// The run-time codes of string identifiers. They last as long as the process.
#pragma once

#include <string>
#include <string_view>

#include "platform/host/types.h"

namespace easel {

host::TypeId stringId(std::string_view identifier);

// Null for a code that stringId has not given out.
const std::string* identifierOf(host::TypeId code);

}  // namespace easel
