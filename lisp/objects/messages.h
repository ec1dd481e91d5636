// Finding and calling methods.
#pragma once

#include "lisp/machine/primitive.h"

// Has the loop call the object's method with the object, then the `lhArgCount` arguments that are
// on the value stack.
void lhSendMessage(lhRef object, lhRef selector);

// The class's own pair (selector . method), added if there is none.
lhRef lhFindOrAddMessage(lhRef cls, lhRef selector);

// The name is both the selector, in the current package, and that of the primitive.
void lhAddMethodSubr(lhRef cls, std::string_view name, lhSubr function);
void lhAddMethodXSubr(lhRef cls, std::string_view name, lhXSubr function);
// Makes the primitives methods of the class, their names being the selectors.
void lhAddNativeMethods(lhRef cls, lhPrimitiveTable methods);

// (%send-super class selector object argument...)
void lhSendSuper();
