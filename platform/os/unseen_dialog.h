// A dialog without a window: only the state of its items.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/os/dialog_answers.h"
#include "platform/os/dialogs.h"

namespace os {

class UnseenDialog final : public Dialog {
 public:
  explicit UnseenDialog(DialogHandler& handler) : handler_(handler) { handler.onInit(*this); }

  // Like a user, this can do nothing to a hidden or disabled item or in a dialog that has ended.
  void perform(DialogAction action);

  // What the dialog was ended with, once it has been.
  std::optional<int> result() const { return result_; }

  std::string text(int item) const override;
  void setText(int item, const std::string& text) override { texts_[item] = text; }
  bool isChecked(int item) const override { return checked_.contains(item); }
  void setChecked(int item, bool checked) override;
  void hide(int item) override { hidden_.insert(item); }
  void show(int item) override { hidden_.erase(item); }
  void setEnabled(int item, bool enabled) override;
  void makeDefault(int) override {}
  void selectText(int) override {}
  void beep() override {}
  void center() override {}
  bool isShiftDown() const override { return shiftDown_; }
  void end(int result) override { result_ = result; }

 private:
  DialogHandler& handler_;
  std::map<int, std::string> texts_;
  std::set<int> checked_;
  std::set<int> hidden_;
  std::set<int> disabled_;
  bool shiftDown_ = false;
  std::optional<int> result_;
};

}  // namespace os
