// Calls and returns, as the machine and the primitives that steer it make them.
#pragma once

#include <initializer_list>
#include <span>

#include "lisp/machine/frames.h"
#include "lisp/machine/registers.h"

// Applies `lhValueReg` to the `lhArgCount` arguments on the value stack. The values go to the top
// frame.
void lhApply();

// A return point for the running code, at the program counter.
void lhPushCodeFrame();

// Hands the values in the registers to the top frame.
void lhReturnToTopFrame();
// The step that does so when the frame is not a code frame.
void lhResumeTopFrame();

// Makes these the values in the registers. They may lie on the value stack, or just beyond it.
void lhSetValues(std::span<const lhRef> values);

// For an XSUBR that has read its arguments and does not end with `lhReturnValues`. From here on
// nothing keeps them alive.
inline void lhDropArguments(int32_t count = lhArgCount) {
  lhValueStackPtr += count;
  lhArgCount -= count;
}

// The two ways for such a primitive, or a frame's `resume`, to end: with a value for the top frame,
// or with a call whose values go there.
inline void lhFinishWith(lhRef value) {
  lhValueReg = value;
  lhArgCount = 1;
  lhReturnToTopFrame();
}
inline void lhCallNextWithPushed(lhRef procedure, int32_t argumentCount) {
  lhValueReg = procedure;
  lhArgCount = argumentCount;
  lhNextStep = lhApply;
}
inline void lhCallNext(lhRef procedure, std::initializer_list<lhRef> arguments) {
  lhPushAll(arguments);
  lhCallNextWithPushed(procedure, static_cast<int32_t>(arguments.size()));
}
