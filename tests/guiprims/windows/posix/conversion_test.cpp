// Images converted onto a disk that has no room for them.

#include <gtest/gtest.h>
#include <wx/image.h>

#include <string>

#include "platform/os/files.h"
#include "tests/guiprims/support/toolkit_session.h"
#include "tests/support/full_disk.h"

namespace {

TEST(ConvertImage, OntoADiskWithoutRoomLeavesTheEarlierImageAsItWas) {
  ToolkitSession session;
  const std::string source = session.scratch().path("source.png");
  ASSERT_TRUE(wxImage(300, 300).SaveFile(source));
  const std::string earlierImage = session.scratch().path("earlier.bmp");
  ASSERT_TRUE(wxImage(250, 200).SaveFile(earlierImage));
  const std::string earlier = os::readFile(earlierImage).value();
  const FullDisk disk(session.scratch(), FullDisk::Lacking::kRoom, {{"out.bmp", earlier}});
  if (!disk.missing().empty()) GTEST_SKIP() << disk.missing();

  const std::string target = disk.path("out.bmp");
  EXPECT_EQ(session.eval("(wx-convert-img-format \"" + source + "\" \"" + target + "\")"), "0");
  EXPECT_TRUE(os::readFile(target) == earlier) << "the target holds other bytes";
}

}  // namespace
