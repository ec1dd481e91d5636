// The special forms, apart from those that bind variables.

#include "lisp/compiler/form_compiler.h"
#include "lisp/compiler/source_lists.h"
#include "lisp/memory/packages.h"

namespace {

using enum lhOpcode;

constexpr std::string_view kNoFormals = "expecting argument list - ~S";
constexpr std::string_view kNoFunctionName = "expecting function name - ~S";
constexpr std::string_view kNoTest = "expecting test expression - ~S";

bool startsWithSymbol(lhRef list) { return isCons(list) && isSymbol(car(list)); }

}  // namespace

FormCompiler::SpecialForm FormCompiler::findSpecialForm(std::string_view name) {
  struct Row {
    std::string_view name;
    SpecialForm compile;
  };
  static constexpr Row kSpecialForms[] = {
      {"QUOTE", &FormCompiler::quote},
      {"LAMBDA", &FormCompiler::lambda},
      {"NAMED-LAMBDA", &FormCompiler::namedLambda},
      {"METHOD", &FormCompiler::method},
      {"DELAY", &FormCompiler::delay},
      {"LET", &FormCompiler::let},
      {"LET*", &FormCompiler::letStar},
      {"LETREC", &FormCompiler::letrec},
      {"MULTIPLE-VALUE-BIND", &FormCompiler::multipleValueBind},
      {"MULTIPLE-VALUE-CALL", &FormCompiler::multipleValueCall},
      {"DEFINE", &FormCompiler::define},
      {"SET!", &FormCompiler::set},
      {"IF", &FormCompiler::conditional},
      {"COND", &FormCompiler::cond},
      {"BEGIN", &FormCompiler::sequence},
      {"SEQUENCE", &FormCompiler::sequence},
      {"AND", &FormCompiler::conjunction},
      {"OR", &FormCompiler::disjunction},
      {"WHILE", &FormCompiler::whileLoop},
      {"CATCH", &FormCompiler::catchThrows},
      {"UNWIND-PROTECT", &FormCompiler::unwindProtect},
  };
  for (const Row& row : kSpecialForms) {
    if (row.name == name) return row.compile;
  }
  return nullptr;
}

// (quote datum)
void FormCompiler::quote(lhRef args, Continuation then) {
  constant(requiredFirst(args, "expecting quoted expression - ~S"), then);
}

// (lambda formals body...)
void FormCompiler::lambda(lhRef args, Continuation then) {
  const lhRef formals = requiredFirst(args, kNoFormals);
  closure(kNil, formals, cdr(args));
  finish(then);
}

// (named-lambda name formals body...)
void FormCompiler::namedLambda(lhRef args, Continuation then) {
  if (!startsWithSymbol(args)) throw CompileError{kNoFunctionName, args};
  const lhRef rest = cdr(args);
  if (!isCons(rest)) throw CompileError{kNoFormals, args};
  closure(car(args), car(rest), cdr(rest));
  finish(then);
}

// (method class selector formals body...) sends ANSWER to the class: the method can be compiled
// only when the class's variables are known.
void FormCompiler::method(lhRef args, Continuation then) {
  if (!startsWithSymbol(args)) throw CompileError{"expecting class - ~S", args};
  if (!isCons(cdr(args))) throw CompileError{"expecting selector - ~S", args};
  const lhRef definition = cdr(cdr(args));
  if (!isCons(definition)) throw CompileError{kNoFormals, args};

  const lhRef lastFirst[] = {cdr(definition), car(definition), car(cdr(args)),
                             lhIntern("ANSWER", lhSystemPackage)};
  for (const lhRef argument : lastFirst) {
    code_.emitConstant(argument);
    code_.emit(kPush);
  }
  form(car(args));
  emitCall(std::size(lastFirst), then);
}

// (delay expression)
void FormCompiler::delay(lhRef args, Continuation then) {
  const Root body = lhNewCons(requiredFirst(args, "expecting delay expression - ~S"), kNil);
  code_.emitConstant(procedure(kNil, kNil, body));
  code_.emit(kDelay);
  finish(then);
}

// (multiple-value-call procedure expression)
void FormCompiler::multipleValueCall(lhRef args, Continuation then) {
  const lhRef rest = isCons(args) ? cdr(args) : kNil;
  const lhRef expression = requiredFirst(rest, "expecting multiple value expression - ~S");
  if (cdr(rest)) throw CompileError{"only one multiple value expression allowed - ~S", rest};
  form(expression);
  code_.emit(kValuesPush);
  form(car(args));
  code_.emit(then == Continuation::kReturn ? kValuesTailCall : kValuesCall);
}

// (define name value...) or (define (name . formals) body...). It makes no local variable: it sets
// one of the innermost frame, or else the global one.
void FormCompiler::define(lhRef args, Continuation then) {
  constexpr std::string_view kNoTarget = "expecting symbol or function template - ~S";
  const lhRef target = requiredFirst(args, kNoTarget);
  const lhRef name = isCons(target) ? requiredSymbol(car(target), kNoFunctionName)
                                    : requiredSymbol(target, kNoTarget);
  if (isCons(target)) {
    if (!isList(cdr(target))) throw CompileError{kNoFormals, cdr(target)};
    closure(name, cdr(target), cdr(args));
  } else {
    sequence(cdr(args), Continuation::kNext);
  }
  store(name, scope_.findInInnermostFrame(name));
  constant(name, then);
}

// (set! name value name value...)
void FormCompiler::set(lhRef args, Continuation then) {
  do {
    if (!startsWithSymbol(args)) throw CompileError{"expecting symbol - ~S", args};
    if (!isCons(cdr(args))) throw CompileError{"bad syntax in set! ~S", args};
    form(car(cdr(args)));
    store(car(args), scope_.find(car(args)));
    args = cdr(cdr(args));
  } while (isCons(args));
  finish(then);
}

// (if test consequent [alternative])
void FormCompiler::conditional(lhRef args, Continuation then) {
  form(requiredFirst(args, kNoTest));
  Label otherwise;
  code_.branch(kBranchIfFalse, otherwise);
  form(requiredFirst(cdr(args), "expecting then clause - ~S"), then);

  const lhRef alternative = cdr(cdr(args));
  if (!isCons(alternative)) {
    code_.place(otherwise);
    finish(then);
    return;
  }
  Label end;
  if (then == Continuation::kNext) code_.branch(kBranch, end);
  code_.place(otherwise);
  form(car(alternative), then);
  code_.place(end);
}

// (cond (test body...)...)
void FormCompiler::cond(lhRef args, Continuation then) {
  if (!isCons(args)) code_.emitConstant(kNil);
  Label end;
  for (; isCons(args); args = cdr(args)) {
    const lhRef clause = car(args);
    if (!isCons(clause)) throw CompileError{"expecting a cond clause - ~S", args};
    form(car(clause));
    Label nextClause;
    code_.branch(kBranchIfFalse, nextClause);
    if (isCons(cdr(clause))) {
      sequence(cdr(clause), then);
    } else {
      finish(then);
    }
    if (then == Continuation::kNext) code_.branch(kBranch, end);
    code_.place(nextClause);
  }
  code_.place(end);
  finish(then);
}

// (begin form...)
void FormCompiler::sequence(lhRef args, Continuation then) {
  if (!isCons(args)) constant(kNil, then);
  for (; isCons(args); args = cdr(args)) {
    form(car(args), isCons(cdr(args)) ? Continuation::kNext : then);
  }
}

// (and form...)
void FormCompiler::conjunction(lhRef args, Continuation then) {
  shortCircuit(args, then, kBranchIfFalse, lhTrueObject);
}

// (or form...)
void FormCompiler::disjunction(lhRef args, Continuation then) {
  shortCircuit(args, then, kBranchIfTrue, kNil);
}

void FormCompiler::shortCircuit(lhRef args, Continuation then, lhOpcode exitBranch, lhRef ifEmpty) {
  if (!isCons(args)) code_.emitConstant(ifEmpty);
  Label end;
  for (; isCons(args); args = cdr(args)) {
    form(car(args), cdr(args) ? Continuation::kNext : then);
    if (cdr(args)) code_.branch(exitBranch, end);
  }
  code_.place(end);
  finish(then);
}

// (while test body...)
void FormCompiler::whileLoop(lhRef args, Continuation then) {
  const lhRef test = requiredFirst(args, kNoTest);
  Label entry;
  code_.branch(kBranch, entry);
  const int32_t body = code_.offset();
  sequence(cdr(args), Continuation::kNext);
  code_.place(entry);
  form(test);
  code_.branchTo(kBranchIfTrue, body);
  finish(then);
}

// (catch tag body...)
void FormCompiler::catchThrows(lhRef args, Continuation then) {
  form(requiredFirst(args, "expecting tag expression - ~S"));
  Label thrown;
  code_.branch(kCatch, thrown);
  sequence(cdr(args), Continuation::kNext);
  code_.emit(kUncatch);
  code_.place(thrown);
  finish(then);
}

// (unwind-protect protected cleanup...)
void FormCompiler::unwindProtect(lhRef args, Continuation then) {
  const lhRef guarded = requiredFirst(args, "expecting protected expression - ~S");
  if (!isCons(cdr(args))) {
    form(guarded, then);
    return;
  }
  closure(kNil, kNil, cdr(args));
  code_.emit(kProtect);
  form(guarded);
  code_.emit(kValuesPush);
  code_.emit(kUnprotect);
  emitCall(0, Continuation::kNext);
  code_.emit(kValuesPop);
  finish(then);
}
