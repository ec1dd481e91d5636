#include "lisp/objects/object.h"

#include <algorithm>

#include "lisp/machine/environments.h"
#include "lisp/memory/lists.h"

namespace {

bool isClass(lhRef value) {
  return isObject(value) && elementCount(value) > static_cast<int32_t>(lhClassSlot::kIvarTotal);
}

// The element of a frame that has this name, or null.
lhRef* variableOf(lhRef frame, lhRef symbol) {
  const RootedVector names = lhVariableNames(frame);
  const auto found = std::find(names.begin(), names.end(), symbol);
  return found == names.end() ? nullptr
                              : &elements(frame)[kFirstVariable + (found - names.begin())];
}

}  // namespace

lhRef& classSlot(lhRef cls, lhClassSlot slot) {
  if (!isClass(cls)) lhIncorrectType(cls);
  return elements(cls)[static_cast<int32_t>(slot)];
}

lhRef lhNewObject(lhRef cls, int32_t slots) {
  const Root kept = cls;
  const lhRef object = lhNewVectorCell(lhType::kObject, slots + 1);
  objectClass(object) = cls;
  return object;
}

lhRef lhMakeInstance(lhRef cls) {
  return lhNewObject(cls, lhClassIvarCount(cls, lhClassSlot::kIvarTotal));
}

int32_t lhClassIvarCount(lhRef cls, lhClassSlot slot) {
  const lhRef count = classSlot(cls, slot);
  if (!isImmediate(count) || immediateValue(count) < 0) {
    lhSignalErrorValue("bad value for instance variable count", count);
  }
  return immediateValue(count);
}

std::vector<lhRef> lhClassChain(lhRef cls) {
  std::vector<lhRef> chain;
  // A program can make a class its own ancestor; the chain then ends where it would repeat.
  while (isClass(cls) && std::find(chain.begin(), chain.end(), cls) == chain.end()) {
    chain.push_back(cls);
    cls = classSlot(cls, lhClassSlot::kSuperclass);
  }
  return chain;
}

bool lhIsInstanceOf(lhRef cls, lhRef object) {
  const std::vector<lhRef> chain = lhClassChain(objectClass(object));
  return std::find(chain.begin(), chain.end(), cls) != chain.end();
}

lhRef lhNextInstanceArg(Args& args, lhRef cls) {
  const lhRef object = args.object();
  if (!lhIsInstanceOf(cls, object)) {
    lhSignalError("expecting an instance of ~S - ~S", {cls, object});
  }
  return object;
}

std::vector<lhRef> lhIvarNames(lhRef cls) {
  const std::vector<lhRef> chain = lhClassChain(cls);
  std::vector<lhRef> names;
  for (auto owner = chain.rbegin(); owner != chain.rend(); ++owner) {
    for (const lhRef name : ListElements(classSlot(*owner, lhClassSlot::kIvars))) {
      names.push_back(name);
    }
  }
  return names;
}

std::optional<int32_t> lhFindIvarIndex(lhRef cls, lhRef symbol) {
  const std::vector<lhRef> names = lhIvarNames(cls);
  const auto found = std::find(names.begin(), names.end(), symbol);
  if (found == names.end()) return std::nullopt;
  return static_cast<int32_t>(found - names.begin()) + 1;
}

lhRef* lhFindInstanceVariable(lhRef cls, lhRef object, lhRef symbol) {
  const std::optional<int32_t> slot = lhFindIvarIndex(cls, symbol);
  return slot && isObject(object) && *slot < elementCount(object) ? &elements(object)[*slot]
                                                                  : nullptr;
}

lhRef lhMethodClass(lhRef frame) {
  if (!isMethodEnvironment(frame)) return kNil;
  const lhRef classVariables = environmentParent(frame);
  if (!isEnvironment(classVariables) || elementCount(classVariables) <= kFirstVariable) return kNil;
  const lhRef cls = elements(classVariables)[kFirstVariable];
  return isClass(cls) ? cls : kNil;
}

lhRef* lhLookupVariable(lhRef environment, lhRef symbol) {
  for (lhRef frame = environment; isEnvironment(frame); frame = environmentParent(frame)) {
    if (lhRef* variable = variableOf(frame, symbol)) return variable;
    const lhRef cls = lhMethodClass(frame);
    if (!cls || elementCount(frame) <= kFirstVariable) continue;
    const lhRef self = elements(frame)[kFirstVariable];
    if (lhRef* variable = lhFindInstanceVariable(cls, self, symbol)) return variable;
  }
  return nullptr;
}
