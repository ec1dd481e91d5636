// Procedures. The arguments themselves form the first frame, where the required parameters name
// them. All other parameters live in a second frame, filled from the first.

#include "lisp/compiler/compile_error.h"
#include "lisp/compiler/compiler.h"
#include "lisp/compiler/form_compiler.h"

namespace {

using enum lhOpcode;

// A procedure takes about as much native stack as this many other forms.
constexpr int32_t kProcedureNesting = 2;

// A supplied-p variable takes a slot of its own, next to that of its parameter.
int32_t countVariables(const std::vector<Parameter>& section) {
  int32_t count = 0;
  for (const Parameter& parameter : section) count += parameter.suppliedVariable ? 2 : 1;
  return count;
}

// For (a &optional (b 1 b-given) &rest r) this is 2 + 1 = 3; a is required and stays in the first
// frame.
int32_t secondFrameVariables(const LambdaList& parameters) {
  return countVariables(parameters.optional) + (parameters.rest ? 1 : 0) +
         countVariables(parameters.key) + countVariables(parameters.aux);
}

// Checks that a count or an argument index fits into an operand before it is narrowed.
int32_t argumentOperand(size_t value) {
  if (value > kMaxOperand) throw CompileError{"too many parameters"};
  return static_cast<int32_t>(value);
}

}  // namespace

// Runs recursively for nested procedures. The assembler's state for the enclosing code is set
// aside in `enclosing` and put back at the end, and frames are entered and left in pairs, so that
// the outer procedure can go on where it stopped.
lhRef FormCompiler::procedure(lhRef name, lhRef formals, lhRef body, lhType frameType) {
  descend(kProcedureNesting);
  const LambdaList parameters = parseLambdaList(formals);
  const Assembler::Base enclosing = code_.beginCodeObject();
  scope_.enterFrame(frameType);
  for (const lhRef variable : parameters.required) scope_.addVariable(variable);
  // Emitted ahead of everything that reads an argument.
  checkArguments(parameters);
  if (frameType == lhType::kMethodEnv) code_.emit(kMethod);

  if (const int32_t variables = secondFrameVariables(parameters)) {
    scope_.enterFrame();
    bindSecondFrame(parameters, variables);
    procedureBody(body);
    scope_.leaveFrame();
  } else {
    procedureBody(body);
  }

  // The second frame, if there was one, has been left by now, so these are the names of the
  // argument frame. They must be read before that frame is left too.
  const lhRef code = code_.makeCodeObject(name, scope_.names());
  scope_.leaveFrame();
  code_.endCodeObject(enclosing);
  nesting_ -= kProcedureNesting;
  return code;
}

void FormCompiler::closure(lhRef name, lhRef formals, lhRef body) {
  // `procedure` has returned to the enclosing code by the time the constant is emitted, so the
  // code object becomes a literal of the procedure around it.
  code_.emitConstant(procedure(name, formals, body));
  code_.emit(kClose);
}

// Rest and key parameters leave the number of arguments open above. Otherwise (a &optional b c)
// accepts 1 to 3. Aux variables take no arguments and do not count.
void FormCompiler::checkArguments(const LambdaList& parameters) {
  const size_t required = parameters.required.size();
  if (parameters.rest || !parameters.key.empty()) {
    code_.emit(kArgsAtLeast, {argumentOperand(required)});
  } else if (!parameters.optional.empty()) {
    code_.emit(kArgsBetween,
               {argumentOperand(required), argumentOperand(required + parameters.optional.size())});
  } else {
    code_.emit(kArgsEqual, {argumentOperand(required)});
  }
}

// Each name becomes visible only after its own init form, which so sees just those before it.
void FormCompiler::bindSecondFrame(const LambdaList& parameters, int32_t variables) {
  // Nameless entries reserve all the slots first, because the frame instruction needs the final
  // size and the list of names before any init form is compiled. revealVariable later fills in
  // this same list.
  for (int32_t i = 0; i < variables; ++i) scope_.addVariable(kNil);
  code_.emit(kFrame, {0, kFirstVariable + variables, code_.literalIndex(scope_.names())});

  // `argument` indexes the first frame and `slot` the second. With (a &optional b &key k), b is
  // read from kFirstVariable + 1 and the keywords start at kFirstVariable + 2.
  size_t argument = kFirstVariable + parameters.required.size();
  int32_t slot = kFirstVariable;
  for (const Parameter& parameter : parameters.optional) {
    code_.emit(kOptionalArg, {argumentOperand(argument++), slot});
    slot = completeParameter(parameter, slot);
  }
  // Remembered because `slot` moves on, while the instruction that fills the rest variable is
  // emitted last.
  const int32_t restSlot = slot;
  if (parameters.rest) {
    scope_.revealVariable(parameters.rest);
    ++slot;
  }
  for (const Parameter& parameter : parameters.key) {
    // `argument` is not advanced here: every keyword instruction gets the same start, the first
    // argument after the optional ones.
    code_.emit(kKeywordArg,
               {code_.literalIndex(parameter.keyword), argumentOperand(argument), slot});
    slot = completeParameter(parameter, slot);
  }
  for (const Parameter& parameter : parameters.aux) {
    // Without an init form no store is emitted, but the variable still takes its slot.
    if (parameter.init) {
      form(*parameter.init);
      code_.emit(kEnvSet, {0, slot});
    }
    scope_.revealVariable(parameter.variable);
    ++slot;
  }
  if (parameters.rest) code_.emit(kRestArgs, {argumentOperand(argument), restSlot});
}

// Follows an instruction that has told, in the value register, whether the argument was there.
// Returns the slot of the next parameter.
int32_t FormCompiler::completeParameter(const Parameter& parameter, int32_t slot) {
  // The flag must be stored before the init form runs, which would overwrite the value register.
  // For (b 5 b-given) at slot s, the flag goes to s + 1, an absent b gets 5 in slot s, and the
  // next parameter starts at s + 2.
  if (parameter.suppliedVariable) code_.emit(kEnvSet, {0, slot + 1});
  if (parameter.init || parameter.takesDefaultObject) {
    Label supplied;
    // An argument that was supplied skips the default. This needs the flag still in the value
    // register after the store above.
    code_.branch(kBranchIfTrue, supplied);
    if (parameter.init) {
      form(*parameter.init);
    } else {
      code_.emitConstant(lhDefaultObject);
    }
    code_.emit(kEnvSet, {0, slot});
    code_.place(supplied);
  }
  // Names are filled in by position, so the variable has to be revealed before its supplied-p
  // variable.
  scope_.revealVariable(parameter.variable);
  if (!parameter.suppliedVariable) return slot + 1;
  scope_.revealVariable(parameter.suppliedVariable);
  return slot + 2;
}

void FormCompiler::procedureBody(lhRef body) {
  if (lhDebugMode) {
    // Compiled as if more code followed, so that a call in last position is not made a tail call;
    // the return is then emitted separately.
    sequence(body, Continuation::kNext);
    code_.emit(kReturn);
  } else {
    sequence(body, Continuation::kReturn);
  }
}
