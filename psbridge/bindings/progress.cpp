// Lisp work under the host's progress bar: the one place where the host calls back into Lisp.

#include "psbridge/workers/progress.h"

#include <exception>
#include <utility>

#include "lisp/embed/entries.h"
#include "psbridge/bindings/bindings.h"
#include "psbridge/bindings/signature.h"

namespace binding {
namespace {

// One PROGRESS-BAR-EVAL. They nest, and the task always belongs to the innermost.
class ProgressRun {
 public:
  explicit ProgressRun(lhRef expression)
      : expression_(expression), outer_(std::exchange(innermost_, this)) {}
  ~ProgressRun() { innermost_ = outer_; }
  ProgressRun(const ProgressRun&) = delete;
  ProgressRun& operator=(const ProgressRun&) = delete;

  PsStatus run() {
    const PsStatus status = psRunProgressTask(psProgressTask);
    if (escaped_) std::rethrow_exception(escaped_);
    return status == kPsOk && failed_ ? kPsEvaluationFailed : status;
  }

  lhRef value() const { return value_; }

 private:
  // The host hears of no failure: a Lisp error has been reported already, and an exception must
  // wait until the host's frames are gone.
  static host::SuiteError psProgressTask(void* /*data*/) {
    ProgressRun& run = *innermost_;
    try {
      lhRef values[] = {kNil};
      run.failed_ = lhEvalValue(values, run.expression_) == kLispError;
      run.value_ = values[0];
    } catch (...) {
      run.escaped_ = std::current_exception();
    }
    return host::kNoError;
  }

  static inline ProgressRun* innermost_ = nullptr;

  Root expression_;
  Root value_;
  bool failed_ = false;
  std::exception_ptr escaped_;
  ProgressRun* outer_;
};

}  // namespace

// (progress-bar-eval message expression), where the message is not shown.
void progressBarEval() {
  Args args;
  args.string();
  ProgressRun run(args.any());
  args.end();
  const PsStatus status = run.run();
  lhReturnValues(status == kPsOk ? run.value() : kNil, status);
}

// (progress-bar-update-progress done total) returns no values.
void updateProgress() {
  std::apply(psProgressUpdate, takeArguments<arg::Integer, arg::Integer>());
  lhReturnValues();
}

}  // namespace binding
