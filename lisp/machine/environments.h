// Environments live on the stacks, where they cost almost nothing, until something may outlive
// them. Then they move to the heap, and the cell on the stack is left pointing at its copy.
#pragma once

#include "lisp/machine/frames.h"
#include "lisp/memory/root.h"

inline bool isStackEnvironment(lhRef value) {
  return hasAnyType<lhType::kStackEnv, lhType::kStackMethodEnv>(value);
}

// An environment that was put aside may have moved meanwhile.
inline lhRef forwarded(lhRef environment) {
  return environment && environment->type == lhType::kMovedStackEnv ? environmentParent(environment)
                                                                    : environment;
}

// The names of a frame's variables, as far as it has both a name and a slot. The first is that of
// element `kFirstVariable`.
RootedVector lhVariableNames(lhRef frame);

// Lays an environment frame at `control` over `count` words of the value stack at `values`, the
// first two of which are for the parent and the names. Returns the environment.
inline lhRef layEnvironmentFrame(lhRef* control, lhRef* values, int32_t count, lhRef parent,
                                 lhRef names) {
  values[0] = parent;
  values[1] = names;
  const auto cell = reinterpret_cast<lhRef>(control);
  cell->type = lhType::kStackEnv;
  cell->vector = {count, values};
  control[kFrameWords<EnvironmentFrame> - 1] = markerOf(lhEnvironmentFrameKind);
  return cell;
}

// Where the value stack ends once this environment frame is gone.
inline lhRef* valueStackBelow(lhFrame frame) {
  const lhCell& cell = frame.as<EnvironmentFrame>().cell;
  return cell.vector.elements + cell.vector.size;
}

// Makes a new current environment of `fresh` NIL slots, at least two, and the `pushed` values on
// top of the value stack.
void lhPushEnvFrame(int32_t pushed, int32_t fresh, lhRef names);
// Drops the top frame, which is the current environment's, with its values.
void lhPopEnvFrame();

// Moves an environment and those around it to the heap, and returns the copy. It must be the
// innermost environment of its procedure.
lhRef lhSaveEnvironment(lhRef environment);
// Moves the current environment.
lhRef lhSaveCurrentEnvironment();
// Moves those of every procedure on the stack.
void lhSaveAllEnvironments();
