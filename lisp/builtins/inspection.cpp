// What a debugger looks at: environments, and the addresses of values.

#include "lisp/builtins/builtins.h"
#include "lisp/machine/environments.h"
#include "lisp/syntax/printer.h"

namespace {

lhRef onlyEnvironmentArg() {
  Args args;
  const lhRef environment = lhNextEnvironmentArg(args);
  args.end();
  return environment;
}

// (procedure-environment closure)
lhRef procedureEnvironment() { return closureEnvironment(onlyArg(&Args::closure)); }

// (environment-bindings environment): ((name . value)...) of the innermost frame.
lhRef environmentBindings() {
  const lhRef frame = onlyEnvironmentArg();
  if (!frame) return kNil;
  ListBuilder bindings;
  int32_t slot = kFirstVariable;
  for (const lhRef name : lhVariableNames(frame)) {
    bindings.add(lhNewCons(name, elements(frame)[slot++]));
  }
  return bindings.list();
}

// (environment-parent environment)
lhRef parentEnvironment() {
  const lhRef frame = onlyEnvironmentArg();
  return frame ? environmentParent(frame) : kNil;
}

// (%address-of value): the low 32 bits of its word.
lhRef addressOf() { return toLisp(wordOf(onlyArg())); }

// (%format-address value)
lhRef formatAddress() { return toLisp(lhFormatAddress(onlyArg())); }

constexpr lhPrimitive kPrimitives[] = {
    {"PROCEDURE-ENVIRONMENT", procedureEnvironment},
    {"ENVIRONMENT-BINDINGS", environmentBindings},
    {"ENVIRONMENT-PARENT", parentEnvironment},
    {"%ADDRESS-OF", addressOf},
    {"%FORMAT-ADDRESS", formatAddress},
};

}  // namespace

constinit const lhPrimitiveTable lhInspectionPrimitives = kPrimitives;
