// Objects and classes. Every object holds its class, and a class is an object of the class CLASS.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "lisp/machine/args.h"
#include "lisp/memory/value.h"

// The instance variables of a class.
enum class lhClassSlot : int32_t {
  kName = 1,
  kMessages,  // ((selector . method)...)
  kIvars,     // the names that this class adds
  kCvars,     // a frame: %%CLASS, then the class variables
  kSuperclass,
  kIvarCount,
  kIvarTotal,
};

// Lisp code can put anything into any slot, so this is checked: "incorrect type" for what is not
// shaped like a class.
lhRef& classSlot(lhRef cls, lhClassSlot slot);

inline lhRef lhObjectClass = kNil;  // OBJECT
inline lhRef lhClassClass = kNil;   // CLASS

lhRef lhNewObject(lhRef cls, int32_t slots);
lhRef lhMakeInstance(lhRef cls);
int32_t lhClassIvarCount(lhRef cls, lhClassSlot slot);

// The class, then its superclasses, nearest first.
std::vector<lhRef> lhClassChain(lhRef cls);
bool lhIsInstanceOf(lhRef cls, lhRef object);
lhRef lhNextInstanceArg(Args& args, lhRef cls);

// The names of an instance's variables; the first is that of slot 1.
std::vector<lhRef> lhIvarNames(lhRef cls);
std::optional<int32_t> lhFindIvarIndex(lhRef cls, lhRef symbol);
// Where the object, seen as one of that class, keeps the variable; null if it has no such slot.
lhRef* lhFindInstanceVariable(lhRef cls, lhRef object, lhRef symbol);

// The class whose instance variables a method frame sees; NIL for any other frame.
lhRef lhMethodClass(lhRef frame);

// Where an environment binds a symbol, in a frame or in a method's object; null if it does not.
// Good until the next allocation.
lhRef* lhLookupVariable(lhRef environment, lhRef symbol);
