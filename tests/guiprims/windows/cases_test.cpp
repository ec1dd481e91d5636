/*
 * Registers the folder's toolkit case files during static initialisation.
 */
#include "tests/guiprims/support/toolkit_session.h"

namespace {

[[maybe_unused]] const bool kRegistered = registerToolkitCaseFiles("Windows", CASES_FOLDER);

}  // namespace
