// Symbols: their names, values and properties.

#include "lisp/memory/symbols.h"

#include <string>

#include "lisp/builtins/builtins.h"
#include "lisp/memory/packages.h"
#include "lisp/objects/object.h"

namespace {

// (symbol-name symbol)
template <lhRef& (*Attribute)(lhRef)>
lhRef attribute() {
  // The accessor returns a reference to the symbol's slot, and the caller gets the object in it.
  // For a name that is the symbol's own string, not a copy.
  return Attribute(onlyArg(&Args::symbol));
}

// (string->symbol name)
lhRef stringToSymbol() { return lhInternString(onlyArg(&Args::string), lhCurrentPackage()); }

// (make-symbol name)
lhRef makeSymbol() { return lhNewSymbol(lhNewStringCopy(onlyArg(&Args::string))); }

// (gensym [prefix-or-counter]). Both last for the process.
lhRef gensym() {
  constexpr size_t kLongestPrefix = 256;
  static std::string prefix = "G";
  // Being unsigned, the counter may wrap without undefined behaviour. It is printed as signed, so
  // 2147483647 is followed by -2147483648.
  static uint32_t counter = 1;

  if (Args().more()) {
    const lhRef given = onlyArg();
    // A symbol stands for its name and so takes the string branch below.
    const lhRef text = isSymbol(given) ? symbolName(given) : given;
    if (isString(text)) {
      // The prefix is copied into the static string, up to its first zero byte and at most 256
      // bytes.
      prefix = std::string_view(stringText(text)).substr(0, kLongestPrefix);
    } else if (isFixnum(given)) {
      // The prefix stays: while it is "G", (gensym 5) makes G5 and the next call G6.
      counter = fixnumValue(given);
    } else {
      lhSignalErrorValue("bad argument type", given);
    }
  }
  return lhNewSymbol(toLisp(prefix + std::to_string(static_cast<int32_t>(counter++))));
}

// Where the last argument, an optional environment, binds the symbol; null if it does not.
lhRef* localBinding(Args& args, lhRef symbol) {
  const lhRef environment = args.more() ? lhNextEnvironmentArg(args) : kNil;
  // This ends the argument list, so callers must have read all their other arguments before they
  // come here.
  args.end();
  return environment ? lhLookupVariable(environment, symbol) : nullptr;
}

// Returns the place and not the value, so that one lookup serves both reading and assignment.
// Without a local binding it is the symbol's global value slot.
lhRef& binding(Args& args, lhRef symbol) {
  lhRef* local = localBinding(args, symbol);
  return local ? *local : symbolValue(symbol);
}

// (bound? symbol [environment])
lhRef hasValue() {
  Args args;
  const lhRef symbol = args.symbol();
  // `localBinding` must run first, and does, because it also checks the end of the arguments. A
  // local binding counts whatever its value is.
  return lhBoolean(localBinding(args, symbol) || isBound(symbol));
}

// (symbol-value symbol [environment])
lhRef getValue() {
  Args args;
  const lhRef symbol = args.symbol();
  return binding(args, symbol);
}

// (set-symbol-value! symbol value [environment])
lhRef setValue() {
  Args args;
  const lhRef symbol = args.symbol();
  // The value comes before the optional environment and must be consumed before `binding` looks
  // for that.
  const lhRef value = args.any();
  return binding(args, symbol) = value;
}

// (set-symbol-plist! symbol properties)
lhRef setProperties() {
  Args args;
  const lhRef symbol = args.symbol();
  const lhRef properties = args.any();
  args.end();
  return symbolProperties(symbol) = properties;
}

// (get symbol indicator)
lhRef getProperty() {
  Args args;
  const lhRef symbol = args.symbol();
  const lhRef indicator = args.symbol();
  args.end();
  return lhGetProp(symbol, indicator);
}

// (put symbol indicator value)
lhRef putProperty() {
  Args args;
  const lhRef symbol = args.symbol();
  const lhRef indicator = args.symbol();
  const lhRef value = args.any();
  args.end();
  // `lhPutProp` takes the value before the indicator, the reverse of the order in PUT.
  lhPutProp(symbol, value, indicator);
  return value;
}

// (remprop symbol indicator)
lhRef removeProperty() {
  Args args;
  const lhRef symbol = args.symbol();
  const lhRef indicator = args.symbol();
  args.end();
  lhRemProp(symbol, indicator);
  return kNil;
}

constexpr lhPrimitive kPrimitives[] = {
    {"SYMBOL-NAME", attribute<symbolName>},
    {"SYMBOL->STRING", attribute<symbolName>},
    {"SYMBOL-PACKAGE", attribute<symbolPackage>},
    {"SYMBOL-PLIST", attribute<symbolProperties>},
    {"SET-SYMBOL-PLIST!", setProperties},
    {"STRING->SYMBOL", stringToSymbol},
    {"MAKE-SYMBOL", makeSymbol},
    {"GENSYM", gensym},
    {"BOUND?", hasValue},
    {"SYMBOL-VALUE", getValue},
    {"SET-SYMBOL-VALUE!", setValue},
    {"GET", getProperty},
    {"PUT", putProperty},
    {"REMPROP", removeProperty},
};

}  // namespace

constinit const lhPrimitiveTable lhSymbolPrimitives = kPrimitives;
