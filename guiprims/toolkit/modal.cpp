/*
 * Runs dialogs modally and lets Lisp end them at any moment with a value of its own. Each
 * showModal puts a ModalRun on the stack and into the shared list, where endModal finds it by its
 * dialog. The run stores the result, and its timer polls until the dialog's own event loop is
 * known and is the active one, for only then can it be left.
 */
#include "guiprims/toolkit/modal.h"

#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "guiprims/toolkit/deferral.h"
#include "lisp/memory/makers.h"

namespace gui {
namespace {

constexpr int kRetryMilliseconds = 10;

class ModalRun;
std::vector<ModalRun*> runs;  // the innermost last

class ModalRun final : wxTimer {
 public:
  explicit ModalRun(wxDialog& dialog) : dialog_(dialog) { runs.push_back(this); }
  // Popping the last entry is right because runs nest: an inner ShowModal returns before the outer
  // one does.
  ~ModalRun() override { runs.pop_back(); }

  const wxDialog& dialog() const { return dialog_; }

  lhRef run() {
    StartOnce(kRetryMilliseconds);
    const int code = dialog_.ShowModal();
    return result_ ? lhRef(*result_) : lhNewFixnum(code);
  }

  void end(lhRef result) {
    // A second call changes nothing; the first has already set the polling going.
    if (result_) return;
    result_ = result;
    Notify();
  }

 private:
  // The dialog calls itself modal already during its first events, which come before its loop.
  bool isDirectlyInOwnLoop() const {
    const wxEventLoopBase* const loop = wxEventLoopBase::GetActive();
    // A loop counts as the dialog's own only if it is not the one that was active before, is not
    // yielding, and has no further handler or modal run on top. Otherwise a loop nested inside a
    // closure could be taken for it.
    return loop && loop != outerLoop_ && !loop->IsYielding() &&
           HandlerScope::depth() == outerDepth_ && runs.back() == this;
  }

  // The toolkit can only leave a loop that has begun and has no other inside it.
  void Notify() override {
    if (!loop_ && isDirectlyInOwnLoop()) loop_ = wxEventLoopBase::GetActive();
    // With the loop known and no result yet, polling stops; end starts it again by calling Notify
    // itself.
    if (loop_ && !result_) return;
    if (!loop_ || loop_ != wxEventLoopBase::GetActive()) {
      StartOnce(kRetryMilliseconds);
    } else if (dialog_.IsModal()) {
      // The code is not seen by the caller, as run prefers result_. A dialog that is no longer
      // modal has already been ended, and needs nothing.
      dialog_.EndModal(wxID_OK);
    }
  }

  wxDialog& dialog_;
  const wxEventLoopBase* const outerLoop_ = wxEventLoopBase::GetActive();
  const int outerDepth_ = HandlerScope::depth();
  const wxEventLoopBase* loop_ = nullptr;  // once it has been seen to run
  std::optional<Root> result_;
};

ModalRun* findRun(const wxDialog& dialog) {
  const auto found = std::find_if(runs.begin(), runs.end(),
                                  [&](const ModalRun* run) { return &run->dialog() == &dialog; });
  return found == runs.end() ? nullptr : *found;
}

}  // namespace

lhRef showModal(wxDialog& dialog) { return ModalRun(dialog).run(); }

void endModal(wxDialog& dialog, lhRef result) {
  if (ModalRun* const run = findRun(dialog)) {
    run->end(result);
  } else {
    dialog.Hide();
  }
}

bool isInModalRun(const wxDialog& dialog) { return findRun(dialog) != nullptr; }

bool containsModalRun(const wxWindow& window) {
  for (const ModalRun* const run : runs) {
    for (const wxWindow* outer = &run->dialog(); outer; outer = outer->GetParent()) {
      if (outer == &window) return true;
    }
  }
  return false;
}

}  // namespace gui
