/*
 * Registers the `cases` folder's files as suite "System" during static initialization.
 */
#include "tests/guiprims/support/toolkit_session.h"

namespace {

[[maybe_unused]] const bool kRegistered = registerToolkitCaseFiles("System", CASES_FOLDER "/cases");

}  // namespace
