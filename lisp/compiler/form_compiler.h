// One compilation. Its caller keeps the source alive; what it makes itself, it roots.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "lisp/compiler/assembler.h"
#include "lisp/compiler/lambda_list.h"
#include "lisp/compiler/scope.h"

// What the code of a form does with its value.
enum class Continuation {
  kNext,    // leaves it in the value register
  kReturn,  // ends the procedure with it
};

class FormCompiler {
 public:
  explicit FormCompiler(lhRef environment) : scope_(environment) {}

  // The code object of a procedure, whose argument frame is of that type.
  lhRef procedure(lhRef name, lhRef formals, lhRef body, lhType frameType = lhType::kEnv);

 private:
  // Receives the form without its first element.
  using SpecialForm = void (FormCompiler::*)(lhRef args, Continuation then);

  // form_compiler.cpp
  void descend(int32_t levels);
  void form(lhRef source, Continuation then = Continuation::kNext);
  void combination(lhRef source, Continuation then);
  bool openCode(lhRef source, Continuation then);
  void call(lhRef source, Continuation then);
  void pushValues(std::span<const lhRef> forms);
  void emitCall(size_t arguments, Continuation then);
  void reference(lhRef symbol, Continuation then);
  void store(lhRef symbol, std::optional<VariableAddress> address);
  void constant(lhRef value, Continuation then);
  void finish(Continuation then);

  // procedures.cpp
  void closure(lhRef name, lhRef formals, lhRef body);
  void checkArguments(const LambdaList& parameters);
  void bindSecondFrame(const LambdaList& parameters, int32_t variables);
  int32_t completeParameter(const Parameter& parameter, int32_t slot);
  void procedureBody(lhRef body);

  // special_forms.cpp
  static SpecialForm findSpecialForm(std::string_view name);
  void quote(lhRef args, Continuation then);
  void lambda(lhRef args, Continuation then);
  void namedLambda(lhRef args, Continuation then);
  void method(lhRef args, Continuation then);
  void delay(lhRef args, Continuation then);
  void multipleValueCall(lhRef args, Continuation then);
  void define(lhRef args, Continuation then);
  void set(lhRef args, Continuation then);
  void conditional(lhRef args, Continuation then);
  void cond(lhRef args, Continuation then);
  void sequence(lhRef args, Continuation then);
  void conjunction(lhRef args, Continuation then);
  void disjunction(lhRef args, Continuation then);
  void shortCircuit(lhRef args, Continuation then, lhOpcode exitBranch, lhRef ifEmpty);
  void whileLoop(lhRef args, Continuation then);
  void catchThrows(lhRef args, Continuation then);
  void unwindProtect(lhRef args, Continuation then);

  // binding_forms.cpp
  void let(lhRef args, Continuation then);
  void namedLet(lhRef args, Continuation then);
  void letStar(lhRef args, Continuation then);
  void letrec(lhRef args, Continuation then);
  void multipleValueBind(lhRef args, Continuation then);
  void declareFrame(std::span<const lhRef> variables);
  void framePushedValues(std::span<const lhRef> variables);
  void leaveFrames(size_t count, Continuation then);

  Assembler code_;
  Scope scope_;
  int32_t nesting_ = 0;  // of the form being compiled
};
