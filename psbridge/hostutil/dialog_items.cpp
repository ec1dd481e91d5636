/*
 * Reads and writes number fields, toggles check boxes and finds the checked radio button; both
 * readers parse the text and leave the range check and the complaints to `accept`.
 */
#include "psbridge/hostutil/dialog_items.h"

#include <algorithm>

#include "psbridge/hostutil/alerts.h"
#include "psbridge/hostutil/numbers.h"

namespace hostutil {
namespace {

template <typename Number>
bool accept(os::Dialog& dialog, int item, std::optional<Number> typed, Number min, Number max,
            int decimals, Number& value) {
  // `min` must not exceed `max`, or `std::clamp` is undefined. With bounds 1 and 100, a typed 250
  // sets `value` to 100, which differs from what was typed, so the user is told and the field
  // rewritten. An empty `typed` equals no number, so it fails too, but leaves `value` and the
  // field's text alone.
  if (typed) value = std::clamp(*typed, min, max);
  if (typed == value) return true;
  dialog.beep();
  showAlert(typed ? Alert::kOutOfRange : Alert::kNotANumber,
            {formatDecimal(min, decimals), formatDecimal(max, decimals)});
  if (typed) writeNumber(dialog, item, value, decimals);
  dialog.selectText(item);
  return false;
}

}  // namespace

std::optional<int> firstCheckedItem(const os::Dialog& dialog, int first, int last) {
  for (int item = first; item <= last; ++item) {
    if (dialog.isChecked(item)) return item;
  }
  return std::nullopt;
}

bool toggleItem(os::Dialog& dialog, int item) {
  dialog.setChecked(item, !dialog.isChecked(item));
  return dialog.isChecked(item);
}

void writeNumber(os::Dialog& dialog, int item, double value, int decimals) {
  dialog.setText(item, formatDecimal(value, decimals));
}

bool readInteger(os::Dialog& dialog, int item, int32_t min, int32_t max, int32_t& value) {
  return accept(dialog, item, parseInteger(dialog.text(item)), min, max, /*decimals=*/0, value);
}

bool readDecimal(os::Dialog& dialog, int item, double min, double max, int decimals,
                 double& value) {
  return accept(dialog, item, parseDecimal(dialog.text(item)), min, max, decimals, value);
}

}  // namespace hostutil
