#include "tests/guiprims/support/probes.h"

#include "guiprims/toolkit/objects.h"

namespace {

// (test-null): a foreign pointer with a null address.
lhRef null() { return gui::wrap("null", nullptr); }

constexpr lhPrimitive kProbes[] = {
    {"TEST-NULL", null},
};

}  // namespace

void registerProbes() { lhDefinePrimitives(kProbes); }
