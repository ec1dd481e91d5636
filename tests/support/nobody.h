// What a user without rights of its own may do, for the tests that root runs.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "tests/support/scratch_folder.h"

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// What the action answers, run as nobody in a child process; "not run as nobody" where the child
// cannot become nobody, "not forked" where there is no child, and "ended abnormally" where it does
// not end by itself.
std::string asNobody(const std::function<std::string()>& action);
// The same, with one of the system's capabilities, such as CAP_DAC_OVERRIDE, in force.
std::string asNobodyWith(int capability, const std::function<std::string()>& action);

// Makes a folder of nobody's in the scratch folder. Returns its path.
std::string nobodysFolder(const ScratchFolder& scratch);
