// The collector's first phase.
#pragma once

// Sets `marked` in every cell that can be reached from a register, a stack or a root.
void lhMarkReachableCells();
