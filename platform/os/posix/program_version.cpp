/*
 * Answers nothing, so callers must manage without a version here.
 */
#include "platform/os/program_version.h"

namespace os {

std::optional<ProgramVersion> programVersion() { return std::nullopt; }

}  // namespace os
