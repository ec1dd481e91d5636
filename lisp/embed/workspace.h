// A workspace is the whole Lisp world: memory, packages, primitives and standard variables.
#pragma once

#include <cstdint>

void lhBuildFreshWorkspace(int32_t stackWords);

// Finds the symbols and classes that native code refers to, and makes a new console port. It is
// also the last step of restoring an image.
void lhCreateWellKnownSymbols();
