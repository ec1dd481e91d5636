// Text as values.
#pragma once

#include <optional>

#include "lisp/memory/value.h"

// The next datum, or nothing at the end of input.
std::optional<lhRef> lhReadDatum(lhRef port);
