/*
 * Moves variable frames from the machine's two stacks to the heap. Pushing lays a cell on the
 * control stack over slots on the value stack, and popping takes both away. Saving copies a chain
 * of stack frames into heap vectors and turns each stack cell into a forwarding cell, so whoever
 * still holds the old address reaches the same variables.
 */
#include "lisp/machine/environments.h"

#include <algorithm>

#include "lisp/machine/registers.h"
#include "lisp/memory/lists.h"

namespace {

// Empty heap frames for the stack frames of a chain, chained in the same way.
lhRef allocateCopies(lhRef environment) {
  // Rooting the first copy is enough: each later one is linked behind it before the next
  // allocation.
  Root first;
  lhRef last = kNil;
  for (lhRef frame = environment; isStackEnvironment(frame); frame = environmentParent(frame)) {
    const lhRef copy = lhNewVectorCell(
        isMethodEnvironment(frame) ? lhType::kMethodEnv : lhType::kEnv, elementCount(frame));
    if (last) {
      environmentParent(last) = copy;
    } else {
      first = copy;
    }
    last = copy;
  }
  return first;
}

}  // namespace

RootedVector lhVariableNames(lhRef frame) {
  RootedVector names;
  for (const lhRef name : ListElements(environmentNames(frame))) {
    // Surplus names are dropped. A frame of four elements has two variables, so at most two names
    // are taken.
    if (kFirstVariable + std::ssize(names) == elementCount(frame)) break;
    names.push_back(name);
  }
  return names;
}

void lhPushEnvFrame(int32_t pushed, int32_t fresh, lhRef names) {
  lhRequireValueRoom(fresh);
  lhValueStackPtr -= fresh;
  std::fill_n(lhValueStackPtr, fresh, kNil);
  lhRequireControlRoom(kFrameWords<EnvironmentFrame>);
  lhEnvReg =
      layEnvironmentFrame(lhControlStackPtr, lhValueStackPtr, pushed + fresh, lhEnvReg, names);
  lhControlStackPtr += kFrameWords<EnvironmentFrame>;
}

void lhPopEnvFrame() {
  lhEnvReg = environmentParent(lhEnvReg);
  // The end is read from the cell on the control stack, because `lhEnvReg` may name a heap copy
  // whose elements lie elsewhere.
  lhValueStackPtr = valueStackBelow(lhTopFrame());
  lhControlStackPtr -= kFrameWords<EnvironmentFrame>;
}

lhRef lhSaveEnvironment(lhRef environment) {
  if (!isStackEnvironment(environment)) return forwarded(environment);

  // All memory is taken before anything moves: an abort must not leave half a chain behind.
  const lhRef first = allocateCopies(environment);
  lhRef frame = environment;
  for (lhRef copy = first; copy;) {
    const lhRef parent = environmentParent(frame);
    const lhRef parentCopy = environmentParent(copy);
    std::copy(elements(frame).begin(), elements(frame).end(), elements(copy).begin());
    // Copying the elements has just overwritten the link between the copies with the stack parent,
    // so it is set again. The last copy keeps the parent it copied, the first one that was not on
    // the stack.
    if (parentCopy) environmentParent(copy) = parentCopy;
    frame->type = lhType::kMovedStackEnv;
    environmentParent(frame) = copy;
    frame = parent;
    copy = parentCopy;
  }
  return first;
}

lhRef lhSaveCurrentEnvironment() { return lhEnvReg = lhSaveEnvironment(lhEnvReg); }

void lhSaveAllEnvironments() {
  lhSaveCurrentEnvironment();
  // Code frames may go on naming the stack cells; the environment is forwarded when such a frame
  // is popped.
  for (const lhFrame frame : controlStackFrames()) {
    if (frame.is(lhEnvironmentFrameKind)) lhSaveEnvironment(&frame.as<EnvironmentFrame>().cell);
  }
}
