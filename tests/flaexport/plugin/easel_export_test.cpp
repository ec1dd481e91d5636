// "easel export", run as a user runs it.
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <iostream>
#include <thread>

#include "platform/os/files.h"
#include "tests/flaexport/plugin/scratch_home.h"
#include "tests/flaexport/plugin/test_documents.h"
#include "tests/support/full_disk.h"

namespace kestrow {
namespace {

using namespace builder;
using testing::HasSubstr;
using testing::Not;

struct EaselExport : testing::Test {
  // Runs in the scratch folder, after the shell commands given. Returns the exit status.
  int run(const std::string& arguments, const std::string& before = "") {
    const std::string command = "cd '" + home.path() + "' && " + before +
                                " '" EASEL_PATH "' export " + arguments + " 2>errors";
    return WEXITSTATUS(std::system(command.c_str()));
  }
  std::string contents(const std::string& name) {
    return os::readFile(home.path(name)).value_or("");
  }

  // Makes the output the first of more links than the system follows in one go, to "target".
  void linkThroughTooMany() const {
    constexpr int kLinks = 45;
    std::string named = "target";
    for (int link = 1; link <= kLinks + 1; ++link) {
      const std::string name = link > kLinks ? "doc.psd.fla" : "link" + std::to_string(link);
      std::filesystem::remove(home.path(name));
      std::filesystem::create_symlink(named, home.path(name));
      named = name;
    }
  }

  // The limit on a file's size stands in for a full disk.
  static constexpr const char* kCutShort = "trap '' XFSZ && ulimit -f 2 &&";

  const ScratchHome home;
  const std::string document =
      home.write("doc.psd", Document{4, 4, {square("shown"), square("secret").hidden()}}.bytes());
};

TEST_F(EaselExport, AnswersTheDialogFromItsFlagsAndNotFromThePreferences) {
  EXPECT_EQ(run("--skip-hidden doc.psd"), 0);
  EXPECT_THAT(contents("doc.psd.fla"), Not(HasSubstr("secret")));
  EXPECT_EQ(run("doc.psd"), 0);
  EXPECT_THAT(contents("doc.psd.fla"), HasSubstr("secret"));
  EXPECT_EQ(contents("errors"), "");
}

TEST_F(EaselExport, OpensTheResultOnlyWhenAsked) {
  namespace fs = std::filesystem;
  fs::permissions(home.write("bin/xdg-open", "#!/bin/sh\necho \"$@\" >>opened\n"),
                  fs::perms::owner_all);
  fs::copy_file(document, home.path("-$(a) b.psd"));
  const std::string path = "PATH=\"$PWD/bin:$PATH\"";
  EXPECT_EQ(run("doc.psd", path), 0);
  EXPECT_EQ(run("--open -- '-$(a) b.psd'", path), 0);
  for (int wait = 0; wait < 3000 && contents("opened").empty(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(contents("opened"), "./-$(a) b.psd.fla\n");
}

TEST_F(EaselExport, AFailureLeavesTheEarlierFileAndGivesStatusOne) {
  home.write("doc.psd.fla", "earlier");
  EXPECT_EQ(run("doc.psd", kCutShort), 1);
  EXPECT_THAT(contents("errors"), HasSubstr("Oops!: Unable to write file."));

  home.write("doc.psd", contents("doc.psd").substr(0, 100));
  EXPECT_EQ(run("doc.psd"), 1);
  EXPECT_EQ(contents("errors"), "Oops!: Bad File\n");
  EXPECT_EQ(contents("doc.psd.fla"), "earlier");
}

// A file that is written in place, as one of two names is, counts as written only if it was
// written whole.
TEST_F(EaselExport, SaysWhetherAFileOfTwoNamesWasWritten) {
  home.write("doc.psd.fla", "earlier");
  std::filesystem::create_hard_link(home.path("doc.psd.fla"), home.path("second"));
  EXPECT_EQ(run("doc.psd"), 0);
  EXPECT_THAT(contents("second"), HasSubstr("secret"));
  EXPECT_EQ(run("doc.psd"), 0) << "once more, into the file that the last run wrote";
  EXPECT_EQ(run("doc.psd", kCutShort), 1);
  EXPECT_THAT(contents("errors"), HasSubstr("Oops!: Unable to write file."));
  EXPECT_EQ(contents("second"), contents("doc.psd.fla"));
  EXPECT_EQ(run("missing.psd"), 1);
}

// Links may lead to a file that is written in place, and that is made there where the last link
// names none yet: new, and yet cut where the export fails. More links than the system follows in
// one go lead there, and so does a link that spells, with its folder, a path longer than the system
// takes, though the system follows it from there.
TEST_F(EaselExport, SaysWhetherAFileWrittenThroughLinksWasWritten) {
  namespace fs = std::filesystem;
  const auto chain = [&] { linkThroughTooMany(); };
  const auto spelledTooLong = [&] {
    std::string named;
    while (home.path().size() + named.size() < PATH_MAX) named += "./";
    fs::create_symlink(named + "target", home.path("doc.psd.fla"));
  };
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"through 46 links", chain}, {"through a link spelled too long", spelledTooLong}};
  const struct {
    const char* what;
    bool earlier;
    bool cut;
  } cases[] = {{"over an earlier file", true, false},
               {"a new file", false, false},
               {"cut, over an earlier file", true, true},
               {"cut, a new file", false, true}};
  for (const auto& [way, link] : ways) {
    fs::remove(home.path("doc.psd.fla"));
    link();
    for (const auto& [what, earlier, cut] : cases) {
      fs::remove(home.path("target"));
      if (earlier) home.write("target", "earlier");
      EXPECT_EQ(run("'" + home.path("doc.psd") + "'", cut ? kCutShort : ""), cut ? 1 : 0)
          << way << ", " << what;
      if (!cut) {
        EXPECT_THAT(contents("target"), HasSubstr("secret")) << way << ", " << what;
      }
    }
  }
}

// What easel may not read back counts as written where the plug-in gave it the name, as it does
// only once the file is whole: a new file, or one that took the earlier one's place. What it wrote
// in place may be cut: into a file with an attribute that nobody may not read, and so not carry to
// a new file, or into one that it made at the end of too many links.
TEST_F(EaselExport, SaysWhetherAFileThatItMayNotReadWasWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may run easel as another user";
  std::filesystem::permissions(home.path(), std::filesystem::perms::all);
  const std::string asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  const std::string unreadable = "umask 0444 && ";
  const std::string inPlace = "was written in place, and may not be read back";
  enum class Earlier { kNone, kPlain, kWithAttribute };  // of mode 0200, nobody's
  enum class Left { kExport, kEarlier, kCut };
  const struct {
    const char* what;
    Earlier earlier;
    bool throughLinks;
    std::string before;
    int status;
    Left left;
    std::string said;  // on standard error; nothing at all where empty
  } cases[] = {
      {"over an earlier file", Earlier::kPlain, false, "", 0, Left::kExport, ""},
      {"cut, over an earlier file", Earlier::kPlain, false, kCutShort, 1, Left::kEarlier, "Oops!"},
      {"a new file under umask 0444", Earlier::kNone, false, unreadable, 0, Left::kExport, ""},
      {"a new file through 46 links", Earlier::kNone, true, unreadable, 1, Left::kExport, inPlace},
      {"cut, a new file through 46 links", Earlier::kNone, true, unreadable + kCutShort, 1,
       Left::kCut, inPlace},
      // Last, for a file system that keeps no users' attributes ends the test.
      {"over an earlier file with an attribute", Earlier::kWithAttribute, false, "", 1,
       Left::kExport, inPlace}};
  for (const auto& [what, earlier, throughLinks, before, status, left, said] : cases) {
    for (const char* name : {"doc.psd.fla", "target"}) std::filesystem::remove(home.path(name));
    if (throughLinks) linkThroughTooMany();
    const std::string output = home.path("doc.psd.fla");
    if (earlier != Earlier::kNone) {
      home.write("doc.psd.fla", "earlier");
      ASSERT_EQ(chown(output.c_str(), 65534, 65534), 0);
      ASSERT_EQ(chmod(output.c_str(), 0200), 0);
    }
    if (earlier == Earlier::kWithAttribute &&
        setxattr(output.c_str(), "user.note", "kept", 4, 0) != 0) {
      GTEST_SKIP() << what << ": " << std::strerror(errno);
    }
    EXPECT_EQ(run("doc.psd", before + asNobody), status) << what;
    using Told = testing::Matcher<std::string>;
    const Told told = said.empty() ? Told(testing::IsEmpty()) : Told(HasSubstr(said));
    EXPECT_THAT(contents("errors"), told) << what;
    const std::string written = contents(throughLinks ? "target" : "doc.psd.fla");
    switch (left) {
      case Left::kExport: EXPECT_THAT(written, HasSubstr("secret")) << what; break;
      case Left::kEarlier: EXPECT_EQ(written, "earlier") << what; break;
      case Left::kCut: EXPECT_LE(written.size(), 2048U) << what; break;
    }
  }
}

// A pipe is written into as its reader drains it. What that reader was given cannot be read again,
// so the export is not known to be whole; and easel must not wait for a writer to read it.
TEST_F(EaselExport, ReadsNoPipeBack) {
  ASSERT_EQ(mkfifo(home.path("doc.psd.fla").c_str(), 0600), 0);
  // Far longer than the run takes, so that a wait without end fails the test and holds no other.
  constexpr const char* kDrainedWithin = "{ timeout 60 cat doc.psd.fla >drained & } && timeout 60";
  EXPECT_EQ(run("doc.psd", kDrainedWithin), 1);
  EXPECT_EQ(contents("errors"), "easel: doc.psd.fla is not a plain file, and is not read back\n");
}

TEST_F(EaselExport, OntoADiskWithoutRoomForTheDraftLeavesTheEarlierFile) {
  ASSERT_EQ(run("doc.psd"), 0);
  const std::string earlier = contents("doc.psd.fla");
  const FullDisk disk(home, FullDisk::Lacking::kFreeFile,
                      {{"doc.psd", contents("doc.psd")}, {"doc.psd.fla", earlier}});
  if (!disk.missing().empty()) GTEST_SKIP() << disk.missing();
  EXPECT_EQ(run("disk/doc.psd"), 1);
  EXPECT_THAT(contents("errors"), HasSubstr("Oops!: Unable to create file.  Possible conflict."));
  EXPECT_TRUE(contents("disk/doc.psd.fla") == earlier) << "the earlier file holds other bytes";
}

// Some writers give the empty channels of a set's markers a compression that is read nowhere else.
TEST_F(EaselExport, ABareSetMarkerGivesNothingWhateverItsChannelsSay) {
  const auto withMarkers = [](const std::function<Layer(Layer)>& marked) {
    const std::vector<Layer> layers = {square("below"), marked(setEnd()), square("inside"),
                                       marked(layerSet("set").hidden()), square("above")};
    return Document{4, 4, layers}.bytes();
  };
  home.write("plain.psd", withMarkers([](Layer marker) { return marker; }));
  ASSERT_EQ(run("plain.psd"), 0);
  ASSERT_EQ(contents("errors"), "");
  for (const int compression : {2, 3}) {
    home.write("marked.psd", withMarkers([&](Layer marker) {
                 for (Channel& channel : marker.channels) channel.data = u16(compression) + "xy";
                 return marker;
               }));
    EXPECT_EQ(run("marked.psd"), 0);
    EXPECT_EQ(contents("errors"), "") << compression;
    EXPECT_TRUE(contents("marked.psd.fla") == contents("plain.psd.fla")) << compression;
  }
}

TEST_F(EaselExport, SaysWhatIsWrongWithAPath) {
  std::filesystem::create_directory(home.path("doc.psd.fla"));
  const std::pair<std::string, std::string> cases[] = {
      {"doc.psd", "Unable to create file.  Possible conflict."},
      {"missing.psd", "Bad File"},
      {std::string(255, 'x'), "more than 254 bytes"},
      {"", "FILE is required"}};
  for (const auto& [argument, message] : cases) {
    EXPECT_EQ(run(argument), 1);
    EXPECT_THAT(contents("errors"), HasSubstr(message));
  }
}

}  // namespace
}  // namespace kestrow
