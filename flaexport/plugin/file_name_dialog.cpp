/*
 * Fills the field from the name given at construction and ends the dialog on either button; Cancel
 * leaves the name as onInit made it.
 */
#include "flaexport/plugin/file_name_dialog.h"

#include "resources/kestrow/ids.h"

namespace kestrow {

void FileNameDialog::onInit(os::Dialog& dialog) {
  name_ = host::toPString(name_.text());
  dialog.setText(IDC_FILE_NAME, std::string(name_.text()));
  dialog.center();
}

bool FileNameDialog::onCommand(os::Dialog& dialog, int item) {
  if (item != os::kOkItem && item != os::kCancelItem) return false;
  if (item == os::kOkItem) host::appendToPString(name_, dialog.text(IDC_FILE_NAME));
  dialog.end(item);
  return true;
}

}  // namespace kestrow
