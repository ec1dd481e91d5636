// OBJECT and CLASS, and classes made from native code.
#pragma once

#include <initializer_list>
#include <string_view>

#include "lisp/machine/primitive.h"

// Makes a class and binds the name to it. The superclass defaults to OBJECT.
lhRef lhMakeClass(std::string_view name, lhRef superclass,
                  std::initializer_list<std::string_view> ivars);

void lhInitObjectSystem();

// Finds the two classes again through their names, as after a restore. An image knows a native
// method only by its selector, which is not unique, so each is also given its own function back.
void lhBindObjectSymbols();

extern const lhPrimitiveTable lhObjectMethods;
extern const lhPrimitiveTable lhClassMethods;
