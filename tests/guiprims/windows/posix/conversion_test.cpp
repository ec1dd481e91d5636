// Images converted onto a disk that has no room for them, or onto a file that may not be written.

#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/image.h>

#include <filesystem>
#include <string>

#include "platform/os/files.h"
#include "tests/guiprims/support/toolkit_session.h"
#include "tests/support/file_flag.h"
#include "tests/support/full_disk.h"
#include "tests/support/nobody.h"

namespace {

TEST(ConvertImage, OntoADiskWithoutRoomLeavesTheEarlierImageAsItWas) {
  ToolkitSession session;
  const std::string source = session.scratch().path("source.png");
  // As a 24-bit BMP this takes about 270,000 bytes (300 x 300 x 3), while the earlier image of 250
  // x 200 takes about 150,000. The new one would not fit in the earlier one's space.
  ASSERT_TRUE(wxImage(300, 300).SaveFile(source));
  const std::string earlierImage = session.scratch().path("earlier.bmp");
  ASSERT_TRUE(wxImage(250, 200).SaveFile(earlierImage));
  const std::string earlier = os::readFile(earlierImage).value();
  // Made once the earlier image has been read, since those bytes are what the disk's out.bmp
  // starts with.
  const FullDisk disk(session.scratch(), FullDisk::Lacking::kRoom, {{"out.bmp", earlier}});
  if (!disk.missing().empty()) GTEST_SKIP() << disk.missing();

  const std::string target = disk.path("out.bmp");
  EXPECT_EQ(session.eval("(wx-convert-img-format \"" + source + "\" \"" + target + "\")"), "0");
  // Compared inside EXPECT_TRUE, so that a failure does not print a whole image.
  EXPECT_TRUE(os::readFile(target) == earlier) << "the target holds other bytes";
}

// The toolkit said why when it wrote the image itself, and says so before the image is made.
TEST(ConvertImage, OntoAnImageThatMayNotBeWrittenSaysWhy) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may write as another user";
  ToolkitSession session;
  const std::string folder = nobodysFolder(session.scratch());
  const std::string source = folder + "/source.png";
  // Both images are written as root, before the target is given away and made read-only.
  ASSERT_TRUE(wxImage(30, 20).SaveFile(source));
  const std::string target = folder + "/out.bmp";
  ASSERT_TRUE(wxImage(25, 20).SaveFile(target));
  const std::string earlier = os::readFile(target).value();
  ASSERT_EQ(chown(target.c_str(), kNobody, kNoGroup), 0);
  // With no write bit set, even the owner is refused, which is the error 13 expected below.
  ASSERT_EQ(chmod(target.c_str(), 0444), 0);

  // The action hands back a single string, so the value and the console output are joined with a
  // line break and compared together.
  const std::string said = asNobody([&] {
    const auto outcome =
        session.run("(wx-convert-img-format \"" + source + "\" \"" + target + "\")");
    return outcome.values + "\n" + outcome.output;
  });
  EXPECT_EQ(said,
            "0\ntoolkit error: can't open file '" + target + "' (error 13: Permission denied)\n");
  EXPECT_TRUE(os::readFile(target) == earlier) << "the target holds other bytes";
  // The source and the target; a draft left behind would be a third entry.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

// Not even root may cut or replace either: the image is not made, and the toolkit says why.
TEST(ConvertImage, OntoAnImageThatMayNotBeCutOrReplacedSaysWhy) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may set a file's flags";
  // Both flags bind root as well, so no change of user is needed here. The refusal is error 1, not
  // the error 13 that the mode gives.
  for (const int flag : {FS_IMMUTABLE_FL, FS_APPEND_FL}) {
    SCOPED_TRACE(flag == FS_APPEND_FL ? "append-only" : "immutable");
    ToolkitSession session;
    const std::string folder = session.scratch().path("images");
    std::filesystem::create_directory(folder);
    const std::string source = folder + "/source.png";
    ASSERT_TRUE(wxImage(30, 20).SaveFile(source));
    const std::string target = folder + "/out.bmp";
    ASSERT_TRUE(wxImage(25, 20).SaveFile(target));
    // Read while the file is still as written; the flag has to come last, because it bars the
    // writes above.
    const std::string earlier = os::readFile(target).value();
    // Declared after the session and so destroyed before it: the flag's holder is gone by the time
    // the session ends.
    const FileFlag flagged(target, flag);
    if (!flagged.missing().empty()) GTEST_SKIP() << flagged.missing();

    // Runs in this process, so the outcome's two parts are at hand directly.
    const auto outcome =
        session.run("(wx-convert-img-format \"" + source + "\" \"" + target + "\")");
    EXPECT_EQ(
        outcome.values + "\n" + outcome.output,
        "0\ntoolkit error: can't open file '" + target + "' (error 1: Operation not permitted)\n");
    EXPECT_TRUE(os::readFile(target) == earlier) << "the target holds other bytes";
    // Again just the source and the target, so the refused conversion left no draft.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
  }
}

}  // namespace
