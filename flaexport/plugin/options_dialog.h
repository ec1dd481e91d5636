// The dialog in which the user confirms the options before every export.
#pragma once

#include "flaexport/plugin/export_options.h"
#include "flaexport/resource_source.h"
#include "platform/os/dialogs.h"

namespace kestrow {

// On OK it changes the options and saves them.
class OptionsDialog final : public os::DialogHandler {
 public:
  enum Result { kCancelled, kConfirmed };

  OptionsDialog(ExportOptions& options, ResourceSource& strings)
      : options_(options), strings_(strings) {}

  void onInit(os::Dialog& dialog) override;
  bool onCommand(os::Dialog& dialog, int item) override;

 private:
  std::string string(int id) const { return std::string(strings_.getString(id)); }
  std::string randomTagLine() const;
  void confirm(os::Dialog& dialog);

  ExportOptions& options_;
  ResourceSource& strings_;
};

// Returns whether the dialog was confirmed.
bool showOptionsDialog(ExportOptions& options, ResourceSource& strings);

}  // namespace kestrow
