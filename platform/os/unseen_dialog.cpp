/*
 * Plays a user's action against sets of item numbers, then calls the handler, which reads and
 * changes the same state through this dialog.
 */
#include "platform/os/unseen_dialog.h"

namespace os {
namespace {

void setMembership(std::set<int>& items, int item, bool member) {
  if (member) {
    items.insert(item);
  } else {
    items.erase(item);
  }
}

}  // namespace

void UnseenDialog::perform(DialogAction action) {
  using enum DialogAction::Kind;
  // An item in none of the sets is shown, enabled and unchecked, so it can be acted on.
  if (result_ || hidden_.contains(action.item) || disabled_.contains(action.item)) return;
  if (action.kind == kCheck || action.kind == kUncheck) {
    // Set before the handler runs, so that it sees the new mark.
    setChecked(action.item, action.kind == kCheck);
  }
  shiftDown_ = action.kind == kShiftClick;
  handler_.onCommand(*this, action.item);
}

std::string UnseenDialog::text(int item) const {
  const auto found = texts_.find(item);
  return found == texts_.end() ? "" : found->second;
}

void UnseenDialog::setChecked(int item, bool checked) { setMembership(checked_, item, checked); }

// The set holds the disabled items, hence the negation.
void UnseenDialog::setEnabled(int item, bool enabled) { setMembership(disabled_, item, !enabled); }

}  // namespace os
