#include "lisp/objects/root_classes.h"

#include "lisp/compiler/compiler.h"
#include "lisp/machine/calls.h"
#include "lisp/machine/environments.h"
#include "lisp/memory/packages.h"
#include "lisp/objects/messages.h"
#include "lisp/objects/object.h"
#include "lisp/syntax/printer.h"

namespace {

using enum lhClassSlot;

// %%CLASS comes first in the frame of a class's variables.
constexpr int32_t kFirstClassVariable = kFirstVariable + 1;

// Names and values in turn.
using Bindings = RootedVector;

Bindings instanceBindings(lhRef object) {
  Bindings bindings;
  int32_t slot = 1;
  for (const lhRef name : lhIvarNames(objectClass(object))) {
    if (slot == elementCount(object)) break;
    bindings.insert(bindings.end(), {name, elements(object)[slot++]});
  }
  return bindings;
}

Bindings classBindings(lhRef cls) {
  Bindings bindings;
  for (lhRef frame = classSlot(cls, kCvars); isEnvironment(frame);
       frame = environmentParent(frame)) {
    int32_t index = kFirstVariable;
    for (const lhRef name : lhVariableNames(frame)) {
      if (index >= kFirstClassVariable) {
        bindings.insert(bindings.end(), {name, elements(frame)[index]});
      }
      ++index;
    }
  }
  return bindings;
}

void showBindings(lhRef port, std::string_view heading, const Bindings& bindings) {
  if (!bindings.empty()) lhPutString(port, heading);
  for (size_t i = 0; i < bindings.size(); i += 2) {
    lhWriteAfter(port, "\n  ", bindings[i]);
    lhWriteAfter(port, " = ", bindings[i + 1]);
  }
}

lhRef& namedVariable(lhRef object, lhRef name) {
  lhRef* variable = lhFindInstanceVariable(objectClass(object), object, name);
  if (!variable) lhSignalError("no instance variable ~S", {name});
  return *variable;
}

// (object 'get-variable name)
lhRef getVariable() {
  Args args;
  const lhRef self = args.object();
  const lhRef name = args.symbol();
  args.end();
  return namedVariable(self, name);
}

// (object 'set-variable! name value)
lhRef setVariable() {
  Args args;
  const lhRef self = args.object();
  const lhRef name = args.symbol();
  const lhRef value = args.any();
  args.end();
  return namedVariable(self, name) = value;
}

// (object 'instance-bindings)
lhRef listInstanceBindings() {
  const Bindings bindings = instanceBindings(onlyArg(&Args::object));
  ListBuilder list;
  for (size_t i = 0; i < bindings.size(); i += 2) list.add(lhNewCons(bindings[i], bindings[i + 1]));
  return list.list();
}

// (object 'print [port]) and (object 'show [port])
template <void (*Print)(lhRef self, lhRef port)>
lhRef printingMethod() {
  Args args;
  const lhRef self = args.object();
  const Root port = lhLastOutputPortArg(args);
  Print(self, port);
  return self;
}

void printObject(lhRef self, lhRef port) {
  const lhRef name = objectClass(self) ? classSlot(objectClass(self), kName) : kNil;
  lhPutString(port, "#<Object");
  if (name) lhWriteAfter(port, ":", name);
  lhPutString(port, " #x" + lhFormatAddress(self) + ">");
}

void showObject(lhRef self, lhRef port) {
  lhWriteAfter(port, "\nObject is ", self);
  lhWriteAfter(port, ", Class is ", objectClass(self));
  showBindings(port, "\nInstance variables:", instanceBindings(self));
}

void showClass(lhRef self, lhRef port) {
  showObject(self, port);
  showBindings(port, "\nClass variables:", classBindings(self));
}

// (class 'new argument...)
void newInstance() {
  const lhRef instance = lhMakeInstance(Args().object());
  lhDropArguments(1);
  lhSendMessage(instance, lhSymbols.initialize);
}

// Each definition is a name, or a list of a name and its value.
lhRef makeClassVariables(lhRef cls, lhRef inherited, lhRef definitions) {
  const Root frame =
      lhNewFrame(lhType::kEnv, inherited, kFirstClassVariable + lhListLength(definitions));
  elements(frame)[kFirstVariable] = cls;
  ListBuilder names;
  names.add(lhInternName("%%CLASS"));
  int32_t index = kFirstClassVariable;
  for (const lhRef definition : ListElements(definitions)) {
    const lhRef name = isCons(definition) ? car(definition) : definition;
    if (!isSymbol(name)) lhSignalErrorValue("expecting a class variable definition", definition);
    names.add(name);
    const bool hasValue = isCons(definition) && isCons(cdr(definition));
    elements(frame)[index++] = hasValue ? car(cdr(definition)) : kNil;
  }
  environmentNames(frame) = names.list();
  return frame;
}

void layOutClass(lhRef cls, lhRef name, lhRef superclass, const Root& classVariables, lhRef ivars) {
  const int32_t inherited = superclass ? lhClassIvarCount(superclass, kIvarTotal) : 0;
  const Root total = lhNewFixnum(inherited + lhListLength(ivars));
  const lhRef ownIvars = lhCopyList(ivars);
  classSlot(cls, kName) = name;
  classSlot(cls, kIvars) = ownIvars;
  classSlot(cls, kCvars) = classVariables;
  classSlot(cls, kSuperclass) = superclass;
  classSlot(cls, kIvarCount) = immediate(lhListLength(ivars));
  classSlot(cls, kIvarTotal) = total;
}

// A program can store anything in the slot, but the machine and the compiler need a frame.
lhRef classVariablesOf(lhRef cls) {
  const lhRef frame = classSlot(cls, kCvars);
  if (frame && !isEnvironment(frame)) lhIncorrectType(frame);
  return frame;
}

// (class 'initialize ivars [cvars [superclass [name]]])
lhRef initializeClass() {
  Args args;
  const lhRef self = args.object();
  const lhRef ivars = args.list();
  const lhRef cvars = args.more() ? args.list() : kNil;
  const lhRef superclass = args.more() ? args.object() : lhObjectClass;
  const lhRef name = args.more() ? args.symbol() : kNil;
  args.end();
  layOutClass(self, name, superclass, makeClassVariables(self, classVariablesOf(superclass), cvars),
              ivars);
  return self;
}

// (class 'answer selector formals body)
lhRef answer() {
  Args args;
  const lhRef self = args.object();
  const lhRef selector = args.symbol();
  const lhRef formals = args.any();
  const lhRef body = args.list();
  args.end();
  // Compiled first, so that a method that does not compile hides no inherited one.
  const lhRef classVariables = classVariablesOf(self);
  const Root method =
      lhNewClosure(lhCompileMethodCode(selector, formals, body, classVariables), classVariables);
  cdr(lhFindOrAddMessage(self, selector)) = method;
  return self;
}

constexpr lhPrimitive kObjectMethods[] = {
    {"INITIALIZE", [] { return onlyArg(&Args::object); }},
    {"CLASS", [] { return objectClass(onlyArg(&Args::object)); }},
    {"GET-VARIABLE", getVariable},
    {"SET-VARIABLE!", setVariable},
    {"INSTANCE-BINDINGS", listInstanceBindings},
    {"PRINT", printingMethod<printObject>},
    {"SHOW", printingMethod<showObject>},
};

constexpr lhPrimitive kClassMethods[] = {
    {"MAKE-INSTANCE", [] { return lhMakeInstance(onlyArg(&Args::object)); }},
    {"NEW", newInstance},
    {"INITIALIZE", initializeClass},
    {"ANSWER", answer},
    {"SHOW", printingMethod<showClass>},
};

void rebindNativeMethods(lhRef cls, lhPrimitiveTable methods) {
  if (lhClassChain(cls).empty()) return;
  for (const lhRef message : ListElements(classSlot(cls, kMessages))) {
    if (!isCons(message) || !hasType(cdr(message), lhType::kSubr)) continue;
    lhCell::Primitive& method = cdr(message)->primitive;
    for (const lhPrimitive& row : methods) {
      if (row.subr && std::string_view(row.name) == method.name) method.subr = row.subr;
    }
  }
}

}  // namespace

constinit const lhPrimitiveTable lhObjectMethods = kObjectMethods;
constinit const lhPrimitiveTable lhClassMethods = kClassMethods;

lhRef lhMakeClass(std::string_view name, lhRef superclass,
                  std::initializer_list<std::string_view> ivars) {
  const Root parent = superclass ? superclass : lhObjectClass;
  ListBuilder ivarNames;
  for (const std::string_view ivar : ivars) ivarNames.add(lhInternName(ivar));
  const lhRef symbol = lhInternName(name);
  const lhRef cls = lhNewObject(lhClassClass, static_cast<int32_t>(kIvarTotal));
  symbolValue(symbol) = cls;
  layOutClass(cls, symbol, parent, makeClassVariables(cls, kNil, kNil), ivarNames.list());
  return cls;
}

void lhInitObjectSystem() {
  lhAddRoot(&lhObjectClass);
  lhAddRoot(&lhClassClass);
  lhObjectClass = lhMakeClass("OBJECT", kNil, {});
  lhClassClass =
      lhMakeClass("CLASS", lhObjectClass,
                  {"NAME", "MESSAGES", "IVARS", "CVARS", "SUPERCLASS", "IVARCNT", "IVARTOTAL"});
  objectClass(lhObjectClass) = objectClass(lhClassClass) = lhClassClass;
  lhAddNativeMethods(lhObjectClass, kObjectMethods);
  lhAddNativeMethods(lhClassClass, kClassMethods);
}

void lhBindObjectSymbols() {
  lhAddRoot(&lhObjectClass);
  lhAddRoot(&lhClassClass);
  lhObjectClass = symbolValue(lhInternAndExport("OBJECT", lhSystemPackage));
  lhClassClass = symbolValue(lhInternAndExport("CLASS", lhSystemPackage));
  rebindNativeMethods(lhObjectClass, kObjectMethods);
  rebindNativeMethods(lhClassClass, kClassMethods);
}
