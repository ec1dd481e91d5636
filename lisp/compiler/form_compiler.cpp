// Calls, variables and constants.

#include "lisp/compiler/form_compiler.h"

#include <algorithm>

#include "lisp/compiler/compiler.h"
#include "lisp/compiler/source_lists.h"

namespace {

using enum lhOpcode;

// The compiler recurses, and a host may give it no more than a part of a 1 MB stack.
constexpr int32_t kMaxNesting = 1000;

// A primitive that is compiled to a single instruction instead of a call.
struct OpenCoding {
  std::string_view name;
  lhOpcode opcode;
  size_t arguments;
  bool callsOtherwise = false;  // another number of arguments is no error
};

// Where the last field is true, another argument count falls back to a call: (+ 1 2 3) calls the
// procedure, while (CAR) is a compile error.
constexpr OpenCoding kOpenCodings[] = {
    {"ATOM", kAtom, 1},
    {"EQ?", kEq, 2},
    {"NULL?", kNull, 1},
    {"NOT", kNull, 1},
    {"CONS", kCons, 2},
    {"CAR", kCar, 1},
    {"CDR", kCdr, 1},
    {"SET-CAR!", kSetCar, 2},
    {"SET-CDR!", kSetCdr, 2},
    {"+", kAdd, 2, true},
    {"-", kSubtract, 2, true},
    {"*", kMultiply, 2, true},
    {"QUOTIENT", kQuotient, 2, true},
    {"<", kLess, 2, true},
    {"=", kNumberEqual, 2, true},
    {">", kGreater, 2, true},
    {"THE-ENVIRONMENT", kTheEnvironment, 0},
};

const OpenCoding* findOpenCoding(std::string_view name) {
  const auto found = std::find_if(std::begin(kOpenCodings), std::end(kOpenCodings),
                                  [&](const OpenCoding& row) { return row.name == name; });
  if (found == std::end(kOpenCodings)) return nullptr;
  // THE-ENVIRONMENT has no procedure that could be called instead.
  return !lhDebugMode || found->opcode == kTheEnvironment ? found : nullptr;
}

std::string_view operatorName(lhRef source) { return stringView(symbolName(car(source))); }

}  // namespace

// The caller takes the levels back when it is done. A throw leaves them counted, which does no
// harm, as it ends the whole compilation. Level 1000 still passes, 1001 does not.
void FormCompiler::descend(int32_t levels) {
  nesting_ += levels;
  if (nesting_ > kMaxNesting) throw CompileError{"expression is nested too deeply"};
}

// The true object is a symbol but stands for itself, so it goes to the constants with everything
// that is neither a list nor a symbol.
void FormCompiler::form(lhRef source, Continuation then) {
  if (isCons(source)) {
    descend(1);
    combination(source, then);
    --nesting_;
  } else if (isSymbol(source) && source != lhTrueObject) {
    reference(source, then);
  } else {
    constant(source, then);
  }
}

// Operators are known by name alone, whatever their package and whatever is bound locally.
void FormCompiler::combination(lhRef source, Continuation then) {
  if (isSymbol(car(source))) {
    // Open coding is tried first, then the special forms; what neither takes is an ordinary call.
    if (openCode(source, then)) return;
    if (const SpecialForm special = findSpecialForm(operatorName(source))) {
      (this->*special)(cdr(source), then);
      return;
    }
  }
  call(source, then);
}

// Returns false only before anything has been emitted, so that the caller can still compile the
// form in another way.
bool FormCompiler::openCode(lhRef source, Continuation then) {
  const OpenCoding* coding = findOpenCoding(operatorName(source));
  if (!coding) return false;
  const std::vector<lhRef> arguments = sourceElements(cdr(source));
  if (coding->callsOtherwise && arguments.size() != coding->arguments) return false;

  if (!arguments.empty()) {
    // The first argument ends up in the value register and the others on the stack: for (CONS a
    // b), b is evaluated and pushed, then a is evaluated, then kCons follows.
    pushValues(std::span(arguments).subspan(1));
    form(arguments.front());
  }
  // Counted after the arguments are compiled, so an error inside an argument is reported before a
  // wrong count.
  if (arguments.size() > coding->arguments) throw CompileError{"too many arguments - ~S", source};
  if (arguments.size() < coding->arguments) throw CompileError{"too few arguments - ~S", source};
  code_.emit(coding->opcode);
  finish(then);
  return true;
}

// The operator is evaluated last, after all arguments are pushed, and stays in the value register
// for the call instruction.
void FormCompiler::call(lhRef source, Continuation then) {
  const std::vector<lhRef> arguments = sourceElements(cdr(source));
  pushValues(arguments);
  form(car(source));
  emitCall(arguments.size(), then);
}

// From right to left, so that the first ends up on top.
void FormCompiler::pushValues(std::span<const lhRef> forms) {
  // `i` is one more than the index, since an unsigned counter could not go below zero to end the
  // loop.
  for (size_t i = forms.size(); i > 0; --i) {
    form(forms[i - 1]);
    code_.emit(kPush);
  }
}

// The argument count has to fit into one operand. A tail call takes the place of a call and a
// return, so `finish` is not needed here.
void FormCompiler::emitCall(size_t arguments, Continuation then) {
  if (arguments > kMaxOperand) throw CompileError{"too many arguments in one call"};
  code_.emit(then == Continuation::kReturn ? kTailCall : kCall, {static_cast<int32_t>(arguments)});
}

// A symbol that the scope does not find is global and is referred to by its index among the
// literals.
void FormCompiler::reference(lhRef symbol, Continuation then) {
  if (const auto address = scope_.find(symbol)) {
    code_.emit(address->isIvar ? kIvarRef : kEnvRef, {address->depth, address->slot});
  } else {
    code_.emit(kGlobalRef, {code_.literalIndex(symbol)});
  }
  finish(then);
}

// Stores the value register. The caller looks up the address, and an empty one means a global
// variable. No return is emitted, so the caller must finish the form itself.
void FormCompiler::store(lhRef symbol, std::optional<VariableAddress> address) {
  if (address) {
    code_.emit(address->isIvar ? kIvarSet : kEnvSet, {address->depth, address->slot});
  } else {
    code_.emit(kGlobalSet, {code_.literalIndex(symbol)});
  }
}

void FormCompiler::constant(lhRef value, Continuation then) {
  code_.emitConstant(value);
  finish(then);
}

// Must come after the code that leaves the value in the register; for kNext the code simply runs
// on.
void FormCompiler::finish(Continuation then) {
  if (then == Continuation::kReturn) code_.emit(kReturn);
}
