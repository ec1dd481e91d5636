#include "lisp/embed/workspace.h"

#include "lisp/builtins/builtins.h"
#include "lisp/builtins/host_primitives.h"
#include "lisp/machine/opcodes.h"
#include "lisp/memory/packages.h"
#include "lisp/objects/root_classes.h"
#include "lisp/ports/host_hooks.h"
#include "lisp/ports/port.h"
#include "lisp/syntax/readtable.h"

namespace {

lhRef systemSymbol(std::string_view name) { return lhInternAndExport(name, lhSystemPackage); }

void setVariable(std::string_view name, const Root& value) {
  symbolValue(systemSymbol(name)) = value;
}

lhRef lhBuildLoadPath() {
  ListBuilder folders;
  if (const char* cursor = lhHostSearchPathText()) {
    while (const char* entry = lhHostNextPathEntry(&cursor)) folders.add(entry);
  }
  return folders.list();
}

// An opcode or an operand.
struct Byte {
  constexpr Byte(lhOpcode opcode) : value(static_cast<char>(opcode)) {}
  constexpr Byte(int operand) : value(static_cast<char>(operand)) {}
  char value;
};

// The literals are numbered from `kFirstLiteral`.
void defineByHand(std::string_view name, const Root& argumentNames, const RootedVector& literals,
                  std::initializer_list<Byte> bytes) {
  std::string bytecode;
  for (const Byte byte : bytes) bytecode += byte.value;
  const Root code = lhNewCode(kFirstLiteral + static_cast<int32_t>(literals.size()));
  codeBytecode(code) = lhNewStringFromBytes(bytecode);
  codeName(code) = systemSymbol(name);
  codeArgumentNames(code) = argumentNames;
  std::copy(literals.begin(), literals.end(), elements(code).begin() + kFirstLiteral);
  setVariable(name, lhNewClosure(code, kNil));
}

// (define (eval x) ((compile x)))
void defineEval() {
  using enum lhOpcode;
  const RootedVector literals = {lhInternName("COMPILE")};
  // clang-format off
  defineByHand("EVAL", lhList(lhInternName("X")), literals, {
      kArgsEqual, 1,
      kEnvRef, 0, kFirstVariable, kPush, kGlobalRef, 3, kCall, 1,
      kTailCall, 0});
  // clang-format on
}

// (define (*toplevel*) (display "\n\n> ") (print (eval (read))) (*toplevel*))
void defineTopLevel() {
  using enum lhOpcode;
  RootedVector literals = {toLisp("\n\n> ")};
  for (const char* name : {"DISPLAY", "READ", "EVAL", "PRINT", "*TOPLEVEL*"}) {
    literals.push_back(lhInternName(name));
  }
  // clang-format off
  defineByHand("*TOPLEVEL*", kNil, literals, {
      kArgsEqual, 0,
      kLiteral, 3, kPush, kGlobalRef, 4, kCall, 1,
      kGlobalRef, 5, kCall, 0,
      kPush, kGlobalRef, 6, kCall, 1,
      kPush, kGlobalRef, 7, kCall, 1,
      kGlobalRef, 8, kTailCall, 0});
  // clang-format on
}

}  // namespace

void lhBuildFreshWorkspace(int32_t stackWords) {
  lhSetUpMemory(stackWords);
  lhInitPackages();

  // There is no unbound marker yet, so the symbols made from here on start out bound, to NIL.
  lhEofObject = lhList(lhInternName("**EOF**"));
  lhDefaultObject = lhList(lhInternName("**DEFAULT**"));
  setVariable("*ERROR-HANDLER*", kNil);
  setVariable("*UNBOUND-HANDLER*", kNil);
  lhDefineBuiltins();
  lhInitObjectSystem();
  lhCreateWellKnownSymbols();

  lhInitReadtable();
  setVariable("T", lhTrueObject);
  setVariable("NIL", kNil);
  symbolValue(lhSymbols.printCase) = lhSymbols.downcase;
  symbolValue(lhSymbols.fixnumFormat) = toLisp("%ld");
  symbolValue(lhSymbols.flonumFormat) = toLisp("%.15g");
  symbolValue(lhSymbols.hexnumFormat) = toLisp("%lx");
  symbolValue(lhSymbols.backtrace) = kNil;
  defineEval();
  defineTopLevel();
  setVariable("*LOAD-PATH*", lhBuildLoadPath());
  lhDefineHostPrimitives();
}

void lhCreateWellKnownSymbols() {
  lhInternWellKnownSymbols();
  symbolValue(lhSymbols.otherwise) = lhTrueObject;
  const lhRef console = lhNewFileStream(nullptr, kStreamInput | kStreamOutput | kStreamConsole);
  for (const lhRef variable :
       {lhSymbols.standardInput, lhSymbols.standardOutput, lhSymbols.errorOutput}) {
    symbolValue(variable) = console;
  }
  lhBindObjectSymbols();
}
