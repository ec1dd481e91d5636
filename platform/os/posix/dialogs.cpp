/*
 * Plays dialogs from a list of actions without showing them, and prints messages to standard
 * error. A DialogAnswers puts its actions into an environment variable, and runDialog performs
 * them in order on an UnseenDialog. The variable is one for the whole process, so a second
 * DialogAnswers overwrites the first, and the end of either clears it.
 */
#include "platform/os/dialogs.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/os/dialog_answers.h"
#include "platform/os/environment.h"
#include "platform/os/unseen_dialog.h"

namespace os {
namespace {

// The host and the plug-in each have their own copy of this code, so the answers travel in the
// environment, as in "-200 +201 !1".
constexpr const char* kAnswersVariable = "EASEL_DIALOG_ANSWERS";

}  // namespace

void messageBox(const char* text, const char* caption, MessageIcon) noexcept {
  std::fprintf(stderr, "%s: %s\n", caption, text);
}

void showHostAlert(const char* text, const char* caption) noexcept {
  messageBox(text, caption, MessageIcon::kWarning);
}

int runDialog(int /*resourceId*/, DialogHandler& handler) {
  const char* answers = std::getenv(kAnswersVariable);
  std::istringstream actions(answers ? answers : "");
  UnseenDialog dialog(handler);
  // Reading skips the spaces between actions and stops at the first pair that does not parse:
  // "-200" gives '-' and 200.
  char kind = 0;
  int item = 0;
  while (actions >> kind >> item) dialog.perform({static_cast<DialogAction::Kind>(kind), item});
  // The cancel comes last whatever the answers were, and is the only action when there are none.
  dialog.perform({DialogAction::Kind::kClick, kCancelItem});
  return dialog.result().value_or(0);
}

DialogAnswers::DialogAnswers(const std::vector<DialogAction>& actions) {
  std::ostringstream answers;
  for (const DialogAction& action : actions) {
    answers << static_cast<char>(action.kind) << action.item << ' ';
  }
  setEnvironmentVariable(kAnswersVariable, answers.str());
}

DialogAnswers::~DialogAnswers() { setEnvironmentVariable(kAnswersVariable, ""); }

}  // namespace os
