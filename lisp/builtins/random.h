// The engine's random numbers. The state belongs to the process, not to a workspace.
#pragma once

#include <cstdint>

void lhSetRandomSeed(int32_t seed);

// From 0 up to, but not including, the magnitude of `bound`, which must not be 0.
int32_t lhRandom(int32_t bound);
