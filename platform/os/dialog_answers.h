// Lets a host play the user's part in the dialogs of a plug-in that it has loaded.
#pragma once

#include <vector>

namespace os {

struct DialogAction {
  enum class Kind : char { kCheck = '+', kUncheck = '-', kClick = '!', kShiftClick = '^' };

  Kind kind;
  int item;
};

// While it lives, these actions are taken in each dialog that any module of the process runs, and
// a dialog that they leave open is cancelled. Message boxes go to standard error.
class DialogAnswers {
 public:
  explicit DialogAnswers(const std::vector<DialogAction>& actions);
  ~DialogAnswers();
  DialogAnswers(const DialogAnswers&) = delete;
  DialogAnswers& operator=(const DialogAnswers&) = delete;
};

}  // namespace os
