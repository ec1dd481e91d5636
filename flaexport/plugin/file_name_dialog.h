// What the dialog EXPORTPARAM does. The plug-in never shows it, but on Windows exports its
// procedure as ExportProc.
#pragma once

#include "platform/host/counted_string.h"
#include "platform/os/dialogs.h"

namespace kestrow {

// Offers a name, and on OK appends to it what the field then holds. Ends with the button's number.
class FileNameDialog final : public os::DialogHandler {
 public:
  explicit FileNameDialog(const host::CountedString& name) : name_(name) {}

  const host::CountedString& name() const { return name_; }

  void onInit(os::Dialog& dialog) override;
  bool onCommand(os::Dialog& dialog, int item) override;

 private:
  host::CountedString name_;
};

}  // namespace kestrow
