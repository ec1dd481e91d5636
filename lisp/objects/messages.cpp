#include "lisp/objects/messages.h"

#include "lisp/machine/calls.h"
#include "lisp/memory/packages.h"
#include "lisp/objects/object.h"

namespace {

lhRef ownMessage(lhRef cls, lhRef selector) {
  for (const lhRef message : ListElements(classSlot(cls, lhClassSlot::kMessages))) {
    if (isCons(message) && car(message) == selector) return message;
  }
  return kNil;
}

lhRef findMessage(lhRef cls, lhRef selector) {
  for (const lhRef owner : lhClassChain(cls)) {
    if (const lhRef message = ownMessage(owner, selector)) return message;
  }
  return kNil;
}

void addMethod(lhRef cls, std::string_view name, const Root& method) {
  cdr(lhFindOrAddMessage(cls, lhInternName(name))) = method;
}

}  // namespace

void lhSendMessage(lhRef object, lhRef selector) {
  const lhRef message = findMessage(objectClass(object), selector);
  if (!message) lhSignalError("~S has no method for the message '~S", {object, selector});
  lhPush(object);
  lhCallNextWithPushed(cdr(message), lhArgCount + 1);
}

void lhSendSuper() {
  Args args;
  const lhRef cls = args.object();
  const lhRef selector = args.symbol();
  const lhRef message = findMessage(classSlot(cls, lhClassSlot::kSuperclass), selector);
  if (!message) lhSignalError("class ~S has no method for the message '~S", {cls, selector});
  lhDropArguments(2);
  lhCallNextWithPushed(cdr(message), lhArgCount);
}

lhRef lhFindOrAddMessage(lhRef cls, lhRef selector) {
  if (const lhRef message = ownMessage(cls, selector)) return message;
  const Root kept = cls;
  const lhRef message = lhNewCons(selector, kNil);
  const lhRef messages = lhNewCons(message, classSlot(cls, lhClassSlot::kMessages));
  classSlot(cls, lhClassSlot::kMessages) = messages;
  return message;
}

void lhAddMethodSubr(lhRef cls, std::string_view name, lhSubr function) {
  addMethod(cls, name, lhNewSubrCell(name, function));
}

void lhAddMethodXSubr(lhRef cls, std::string_view name, lhXSubr function) {
  addMethod(cls, name, lhNewXSubrCell(name, function));
}

void lhAddNativeMethods(lhRef cls, lhPrimitiveTable methods) {
  for (const lhPrimitive& row : methods) {
    if (row.subr) {
      lhAddMethodSubr(cls, row.name, row.subr);
    } else {
      lhAddMethodXSubr(cls, row.name, row.xsubr);
    }
  }
}
