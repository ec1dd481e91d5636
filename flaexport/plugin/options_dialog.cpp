/*
 * Runs the dialog of options. onInit fills it from the ExportOptions that the handler refers to,
 * and confirm writes the check boxes back to the same object, both by looping over one table of
 * items and options. Cancel ends the dialog with the options untouched, and showOptionsDialog
 * tells the caller which way it ended. The texts come from the ResourceSource, which must stay
 * usable until then.
 */
#include "flaexport/plugin/options_dialog.h"

#include <cstdlib>

#include "flaexport/debug_log.h"
#include "flaexport/plugin/messages.h"
#include "platform/os/launch.h"
#include "resources/kestrow/ids.h"
#include "resources/kestrow/settings.h"

namespace kestrow {
namespace {

constexpr struct {
  int item;
  bool ExportOptions::*option;
} kCheckBoxes[] = {
    {IDC_OPEN_IN_FLASH, &ExportOptions::openInFlash},
    {IDC_EXPORT_HIDDEN, &ExportOptions::exportHidden},
    {IDC_CONVERT_TO_VECTORS, &ExportOptions::convertToVectors},
    {IDC_MOVIE_CLIPS, &ExportOptions::movieClips},
};

// From 0 to `limit`, which itself is rare.
int scaledRandom(int limit) {
  constexpr int kLargest = 32767;
  // The product comes before the division, which would otherwise give 0 for every draw below
  // 32767. With a limit of 10, a draw of 16384 gives 163840 / 32767 = 5.
  return limit * (std::rand() & kLargest) / kLargest;
}

}  // namespace

void OptionsDialog::onInit(os::Dialog& dialog) {
  for (const auto& box : kCheckBoxes) {
    dialog.setText(box.item, string(box.item));
    dialog.setChecked(box.item, options_.*box.option);
  }
  dialog.setText(IDC_VERSION_TEXT,
                 string(IDS_PRODUCT_NAME) + " " + kVersionText + string(IDS_WEB_SITE));
  dialog.setText(IDC_TAG_LINE, randomTagLine());
  dialog.center();
  // Hidden but still there: confirm reads this box like the others, so the stored value is carried
  // through.
  dialog.hide(IDC_MOVIE_CLIPS);
}

bool OptionsDialog::onCommand(os::Dialog& dialog, int item) {
  switch (item) {
    case os::kOkItem: confirm(dialog); return true;
    case os::kCancelItem: dialog.end(kCancelled); return true;
    case IDC_HELP_BUTTON: os::openWithShell(KESTROW_HELP_ADDRESS); return true;
    case IDC_TAG_LINE: dialog.setText(IDC_TAG_LINE, randomTagLine()); return true;
    default: return false;
  }
}

std::string OptionsDialog::randomTagLine() const {
  // The identifiers of the tag lines must run without a gap, since every number from the first to
  // the last may be drawn.
  return string(IDS_FIRST_TAG_LINE + scaledRandom(IDS_LAST_TAG_LINE - IDS_FIRST_TAG_LINE));
}

void OptionsDialog::confirm(os::Dialog& dialog) {
  for (const auto& box : kCheckBoxes) options_.*box.option = dialog.isChecked(box.item);
  // Many users may not write to the Windows directory. That must not keep them from exporting.
  options_.writePrefs();
  // Shift held while confirming turns logging on for the export that follows.
  if (dialog.isShiftDown()) setLogging(true);
  dialog.end(kConfirmed);
}

bool showOptionsDialog(ExportOptions& options, ResourceSource& strings) {
  OptionsDialog handler(options, strings);
  return os::runDialog(IDD_OPTIONS, handler) == OptionsDialog::kConfirmed;
}

}  // namespace kestrow
