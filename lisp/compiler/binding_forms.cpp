// The special forms that make frames: LET and its relatives.

#include <algorithm>

#include "lisp/compiler/form_compiler.h"
#include "lisp/compiler/source_lists.h"

namespace {

using enum lhOpcode;

constexpr std::string_view kInvalidBinding = "invalid binding - ~S";

// The list that `rest` must begin with. The complaint shows all of `args`.
lhRef bindingList(lhRef rest, lhRef args) {
  if (!isCons(rest) || !isList(car(rest))) throw CompileError{"expecting binding list - ~S", args};
  return car(rest);
}

// Each binding is a variable, (variable) or (variable init).
struct Bindings {
  explicit Bindings(lhRef list) {
    for (const lhRef binding : sourceElements(list)) {
      const lhRef variable = isCons(binding) ? car(binding) : binding;
      if (!isSymbol(variable)) throw CompileError{kInvalidBinding, binding};
      variables.push_back(variable);
      hasInit.push_back(isCons(binding) && isCons(cdr(binding)));
      inits.push_back(hasInit.back() ? car(cdr(binding)) : kNil);
    }
  }

  size_t size() const { return variables.size(); }

  std::vector<lhRef> variables;
  std::vector<lhRef> inits;  // NIL where there is none
  std::vector<bool> hasInit;
};

}  // namespace

// (let (binding...) body...)
void FormCompiler::let(lhRef args, Continuation then) {
  if (isCons(args) && isSymbol(car(args))) {
    namedLet(args, then);
    return;
  }
  const Bindings bindings(bindingList(args, args));
  pushValues(bindings.inits);
  framePushedValues(bindings.variables);
  sequence(cdr(args), then);
  leaveFrames(1, then);
}

// (let name (binding...) body...): a closure, stored in a frame of its own and called at once.
void FormCompiler::namedLet(lhRef args, Continuation then) {
  const lhRef name = car(args);
  const Bindings bindings(bindingList(cdr(args), args));
  code_.emit(kFalse);
  code_.emit(kPush);
  framePushedValues({&name, 1});
  pushValues(bindings.inits);

  ListBuilder formals;
  for (const lhRef variable : bindings.variables) formals.add(variable);
  closure(name, formals.list(), cdr(cdr(args)));
  code_.emit(kEnvSet, {0, kFirstVariable});
  emitCall(bindings.size(), then);
  leaveFrames(1, then);
}

// (let* (binding...) body...)
void FormCompiler::letStar(lhRef args, Continuation then) {
  const Bindings bindings(bindingList(args, args));
  for (size_t i = 0; i < bindings.size(); ++i) {
    pushValues({&bindings.inits[i], 1});
    framePushedValues({&bindings.variables[i], 1});
  }
  sequence(cdr(args), then);
  leaveFrames(bindings.size(), then);
}

// (letrec (binding...) body...)
void FormCompiler::letrec(lhRef args, Continuation then) {
  const Bindings bindings(bindingList(args, args));
  if (bindings.size() > 0) code_.emit(kFalse);
  for (size_t i = 0; i < bindings.size(); ++i) code_.emit(kPush);
  framePushedValues(bindings.variables);
  for (size_t i = 0; i < bindings.size(); ++i) {
    if (!bindings.hasInit[i]) continue;
    form(bindings.inits[i]);
    code_.emit(kEnvSet, {0, kFirstVariable + static_cast<int32_t>(i)});
  }
  sequence(cdr(args), then);
  leaveFrames(1, then);
}

// (multiple-value-bind (variable...) expression body...): the values, however many, are one frame,
// from which a second takes those it has variables for.
void FormCompiler::multipleValueBind(lhRef args, Continuation then) {
  std::vector<lhRef> variables = sourceElements(bindingList(args, args));
  form(requiredFirst(cdr(args), "expecting expression - ~S"));
  variables.erase(std::find(variables.begin(), variables.end(), kNil), variables.end());
  for (const lhRef variable : variables) requiredSymbol(variable, kInvalidBinding);

  declareFrame(variables);
  const int32_t valueNames = code_.literalIndex(scope_.names());
  declareFrame(variables);
  const int32_t size = kFirstVariable + static_cast<int32_t>(variables.size());
  code_.emit(kValuesFrame, {size, valueNames, code_.literalIndex(scope_.names())});
  for (int32_t slot = kFirstVariable; slot < size; ++slot) code_.emit(kOptionalArg, {slot, slot});
  sequence(cdr(cdr(args)), then);
  leaveFrames(2, then);
}

void FormCompiler::declareFrame(std::span<const lhRef> variables) {
  scope_.enterFrame();
  for (const lhRef variable : variables) scope_.addVariable(variable);
}

void FormCompiler::framePushedValues(std::span<const lhRef> variables) {
  declareFrame(variables);
  code_.emit(kFrame, {static_cast<int32_t>(variables.size()), kFirstVariable,
                      code_.literalIndex(scope_.names())});
}

// A return and a tail call release the frames themselves.
void FormCompiler::leaveFrames(size_t count, Continuation then) {
  for (size_t i = 0; i < count; ++i) {
    if (then == Continuation::kNext) code_.emit(kUnframe);
    scope_.leaveFrame();
  }
}
