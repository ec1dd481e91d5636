#include "lisp/builtins/host_primitives.h"

#include <algorithm>
#include <cstdio>

#include "lisp/ports/host_hooks.h"
#include "platform/os/launch.h"
#include "platform/os/library.h"

namespace {

// (system [command])
lhRef runSystemCommand() {
  Args args;
  const std::string command = args.textOr("COMMAND");
  args.end();
  // What was written before the command must appear before what the command writes.
  std::fflush(stdout);
  return lhNewFixnum(os::runCommand(command));
}

// (load-library path)
lhRef loadLibrary() {
  const auto library = os::Library::load(onlyArg(&Args::text));
  const auto initialize = library ? library->find<int()>("initialize") : nullptr;
  return lhBoolean(initialize && initialize() != 0);
}

constexpr lhPrimitive kPrimitives[] = {
    {"SYSTEM", runSystemCommand},
    {"LOAD-LIBRARY", loadLibrary},
};

}  // namespace

constinit const lhPrimitiveTable lhHostSubrs = kPrimitives;

void lhDefineHostPrimitives() { lhDefinePrimitives(lhHostSubrs); }

const lhPrimitive* lhHostFindFunction(std::string_view name, lhType kind) {
  const auto row = std::find_if(lhHostSubrs.begin(), lhHostSubrs.end(),
                                [&](const lhPrimitive& each) { return each.name == name; });
  const lhPrimitive* const found =
      row != lhHostSubrs.end() ? &*row : lhHostFindOwnFunction(std::string(name).c_str());
  return found && (found->subr != nullptr) == (kind == lhType::kSubr) ? found : nullptr;
}
