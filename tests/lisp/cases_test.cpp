/*
 * Registers the case files of CASES_FOLDER through the initialiser of a namespace-level constant.
 */
#include "tests/lisp/support/lisp_session.h"

[[maybe_unused]] const bool kRegistered = registerCaseFiles("Lisp", CASES_FOLDER);
