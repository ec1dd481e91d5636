/*
 * Runs one FormCompiler for each request and turns its CompileError into a Lisp error. An
 * expression is compiled as the only form in the body of a procedure without name or parameters, a
 * method as a procedure whose first parameter is SELF.
 */
#include "lisp/compiler/compiler.h"

#include "lisp/compiler/compile_error.h"
#include "lisp/compiler/form_compiler.h"
#include "lisp/machine/errors.h"
#include "lisp/memory/makers.h"
#include "lisp/memory/packages.h"

namespace {

lhRef compileProcedure(lhRef name, lhRef formals, lhRef body, lhRef environment, lhType frameType) {
  // Rooted until lhSignalError, since the failure's value may be a part of this source.
  const RootedVector source{name, formals, body};
  CompileError failure;
  try {
    return FormCompiler(environment).procedure(name, formals, body, frameType);
  } catch (const CompileError& error) {
    // Copied out, so that the error is signalled after the catch block, when the FormCompiler is
    // already destroyed.
    failure = error;
  }
  lhSignalError(failure.message, {failure.value});
}

}  // namespace

lhRef lhCompileExpression(lhRef expression, lhRef environment) {
  const Root keep = environment;
  return compileProcedure(kNil, kNil, lhNewCons(expression, kNil), environment, lhType::kEnv);
}

lhRef lhCompileMethodCode(lhRef selector, lhRef formals, lhRef body, lhRef classEnvironment) {
  const RootedVector keep{selector, formals, body, classEnvironment};
  return compileProcedure(selector, lhNewCons(lhInternName("SELF"), formals), body,
                          classEnvironment, lhType::kMethodEnv);
}
