// What native code needs in order to have foreign pointers finalised.
#pragma once

#include <cstdint>

using lhFinalizer = void (*)(void* address);

// The number to put on a symbol's %FREE-POINTER property, so that the function is called for each
// foreign pointer with that tag that dies.
int32_t lhFinalizerNumber(lhFinalizer finalizer);
