// WX-CONVERT-IMG-FORMAT writes what the toolkit writes under the target's name.

#include <gtest/gtest.h>
#include <wx/image.h>

#include <string>

#include "platform/os/files.h"
#include "tests/guiprims/support/toolkit_session.h"

namespace {

// Colours, and an edge of transparency, for every format to keep or lose as it does.
wxImage pattern() {
  constexpr int kWidth = 48;
  constexpr int kHeight = 32;
  wxImage image(kWidth, kHeight);
  image.InitAlpha();
  for (int x = 0; x < kWidth; ++x) {
    for (int y = 0; y < kHeight; ++y) {
      image.SetRGB(x, y, x * 5, y * 8, (x + y) * 3);
      image.SetAlpha(x, y, x < 4 ? 0 : 255);
    }
  }
  return image;
}

TEST(ConvertImage, WritesTheFormatThatTheTargetsExtensionGives) {
  ToolkitSession session;
  const std::string source = session.scratch().path("source.png");
  ASSERT_TRUE(pattern().SaveFile(source));
  // A file that holds the format's name, as an XPM file does, holds the target's.
  for (const char* const extension :
       {"bmp", "png", "jpg", "tif", "xpm", "pcx", "pnm", "ico", "cur", "tga", "JPEG"}) {
    SCOPED_TRACE(extension);
    const std::string target = session.scratch().path(std::string("out-name.") + extension);
    ASSERT_TRUE(wxImage(source).SaveFile(target));
    const std::optional<std::string> expected = os::readFile(target);
    ASSERT_TRUE(os::writeFile(target, "an earlier file"));
    EXPECT_EQ(session.eval("(wx-convert-img-format \"" + source + "\" \"" + target + "\")"), "1");
    EXPECT_TRUE(os::readFile(target) == expected) << "other bytes than the toolkit writes";
  }
}

}  // namespace
