/*
 * Checks that the radio renderer and editor clone to their own classes.
 */
#include "guiprims/windows/radio_cell.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

template <typename Worker>
bool clonesItsOwnClass() {
  // The pointer takes over the first reference; the clone's is dropped by hand below.
  const wxObjectDataPtr<Worker> worker(new Worker);
  auto* const clone = worker->Clone();
  const bool same = dynamic_cast<Worker*>(clone) != nullptr;
  clone->DecRef();
  return same;
}

TEST(RadioCell, ClonesAreRadioCells) {
  EXPECT_TRUE(clonesItsOwnClass<wxlhGridCellRadioRenderer>());
  EXPECT_TRUE(clonesItsOwnClass<wxlhGridCellRadioEditor>());
}

}  // namespace
}  // namespace gui
