// Kestrow as the host meets it: the built library, through its exported entry.
#include <gmock/gmock.h>

#include "easel/export/export_session.h"
#include "easel/host/suites.h"
#include "easel/plugins.h"
#include "platform/host/handles.h"
#include "platform/os/dialog_answers.h"
#include "platform/os/dialogs.h"
#include "platform/os/files.h"
#include "tests/flaexport/plugin/scratch_home.h"
#include "tests/flaexport/plugin/test_documents.h"

namespace kestrow {
namespace {

using namespace builder;
using easel::ExportSession;
using host::ExportSelector;
using testing::StartsWith;
using enum os::DialogAction::Kind;

// The tests press boxes in the library's dialog by these numbers, so they must stay equal to the
// numbers of the items there.
constexpr int kOpenInFlashItem = 200;
constexpr int kExportHiddenItem = 201;
constexpr int kHiddenItem = 203;

// What the action shows in message boxes.
std::string messagesOf(const std::function<void()>& action) {
  // Message boxes arrive as text on stderr, in the form "title: body". GoogleTest allows one
  // stderr capture at a time, so the action must not call messagesOf itself.
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

// It takes memory in every way there is.
std::string richDocument() {
  // The mask covers the corner from 0 to 2 and the square lies from 1 to 3, so they share just the
  // pixel at (1, 1).
  const Layer masked = square("masked").withMask({0, 0, 2, 2}, 0, [](int, int) { return 200; });
  const Items blurred = {{"blur", pixels(2)}};
  const std::string effects =
      effectsBlock({{"SoFi", {}},
                    {"patternFill",
                     {{"Ptrn", object("Ptrn", {{"Nm  ", text("Dots")}, {"Idnt", text("dots")}})}}},
                    {"FrFX", {{"Styl", enumerated("FStl", "CtrF")}, {"Sz  ", pixels(2)}}},
                    {"GrFl", {}},
                    {"ChFX", blurred},
                    {"IrGl", blurred},
                    {"IrSh", blurred},
                    {"ebbl", {{"bvlS", enumerated("BESl", "Embs")}}},
                    {"OrGl", blurred},
                    {"DrSh", blurred}});
  // One layer carries the legacy block and the other the descriptor block, so a single export goes
  // through both effect readers. The pattern's identifier has to stay "dots", because the pattern
  // fill above refers to it by that name.
  Document document{
      4,
      4,
      {masked.withBlock("lrFX", legacyShadowBlock()), square("styled").withBlock("lfx2", effects)}};
  document.patterns = pattern("dots", 2, 2, solid(rgb(0xFF0000)));
  return document.bytes();
}

// Each test gets a fresh folder, document, host and entry. The order of the members matters: home
// comes first because it sets up the folder that document is written to, and output is derived
// from document.
struct Entry : testing::Test {
  // The entry is looked up at the time of the call, so a test may replace it and still use
  // session().
  ExportSession session() { return {host, entry, document}; }
  // This runs after the sessions local to the test body are destroyed and before the host is, so
  // whatever the host still counts as live here was leaked by the run.
  void TearDown() override { EXPECT_EQ(host.live(), easel::LiveCounts{}); }

  const ScratchHome home;
  const std::string document = home.write("art/doc.psd", richDocument());
  const std::string output = document + ".fla";
  // These are the answers for tests that set none of their own. A test that wants others creates a
  // local DialogAnswers before it runs the session.
  const os::DialogAnswers answers{{{kUncheck, kOpenInFlashItem}, {kClick, os::kOkItem}}};
  host::ExportEntry* entry =
      easel::loadEntry<host::ExportEntry>(KESTROW_PATH, easel::kExportCommand);
  easel::Host host;
};

// The suites are taken away cumulatively: round 0 has them all, and round 3 lacks the basic suite,
// buffers, handles and descriptor parameters together. The plug-in has to fall back without a
// message and produce the same bytes in all four rounds.
TEST_F(Entry, ExportsQuietlyWhicheverSuitesTheHostHas) {
  std::optional<std::string> first;
  for (int missing = 0; missing <= 3; ++missing) {
    ExportSession run = session();
    if (missing >= 1) run.record.sSPBasic = nullptr;
    if (missing >= 2) run.record.bufferProcs = nullptr;
    if (missing >= 3) {
      run.record.handleProcs = nullptr;
      run.record.descriptorParameters = nullptr;
    }
    // Without the removal, a round that wrote nothing would pass on the file of the round before.
    std::remove(output.c_str());
    EXPECT_EQ(messagesOf([&] { EXPECT_EQ(run.run(), 0); }), "");
    if (!first) first = os::readFile(output);
    // The first round's file is the reference for the others, so it must itself exist and begin
    // like a real export. Otherwise four missing files would compare equal.
    ASSERT_THAT(first, testing::Optional(StartsWith("\xD0\xCF\x11\xE0")));
    EXPECT_EQ(os::readFile(output), first) << missing;
  }
}

TEST_F(Entry, AnswersTheSmallSelectors) {
  ExportSession run = session();
  // The plug-in lowers the memory offered to 524288 at most and leaves a smaller offer alone:
  // 1000000 becomes 524288, while 100000 stays.
  for (const auto& [offered, kept] : {std::pair{1000000, 524288}, {100000, 100000}}) {
    run.record.maxData = offered;
    EXPECT_EQ(run.call(ExportSelector::kPrepare), 0);
    EXPECT_EQ(run.record.maxData, kept);
  }
  // Selectors on both sides of the valid range are refused with the same code.
  EXPECT_EQ(run.call(ExportSelector{5}), -30200);
  EXPECT_EQ(run.call(ExportSelector{-1}), -30200);
  EXPECT_THAT(
      messagesOf([&] { run.call(ExportSelector::kAbout); }),
      StartsWith(
          "About KESTROW: KESTROW 1.0.1 r019\n\nSave your PhotoShop files as Flash .fla files."));
  // An unsupported image mode is reported through the result code alone, with no message box. The
  // refusal must also leave no handle of the host locked.
  run.record.imageMode = host::ImageMode::kBitmap;
  EXPECT_EQ(messagesOf([&] { EXPECT_EQ(run.call(ExportSelector::kStart), -30201); }), "");
  for (const auto& [handle, block] : host.ledger.handles) EXPECT_FALSE(block->locked);
}

TEST_F(Entry, AsksForAnUnsavedDocumentToBeSavedFirst) {
  ExportSession run = session();
  // The plug-in shows the message itself and returns -128, and the export stops before an output
  // file is created.
  run.record.dirty = true;
  EXPECT_EQ(messagesOf([&] { EXPECT_EQ(run.run(), -128); }),
            "Save First: Save Your Photoshop File Before Converting To Flash\n");
  EXPECT_EQ(os::readFile(output), std::nullopt);
}

TEST_F(Entry, KeepsWhatTheDialogWasConfirmedWith) {
  const os::DialogAnswers neither({{kUncheck, kOpenInFlashItem},
                                   {kUncheck, kExportHiddenItem},
                                   {kUncheck, kHiddenItem},
                                   {kClick, os::kOkItem}});
  EXPECT_EQ(session().run(), 0);
  // The length 6 is given because the literal starts with a NUL, which would otherwise end it at
  // once. Three boxes are unchecked but just the first two bytes become 0, so unchecking item 203
  // does not show in the saved preferences.
  EXPECT_EQ(os::readFile(home.prefsPath()),
            std::string("\0\0\1\1\xE8\3", 6) + std::string(82, '\0'));
}

// Whichever of the count and the NUL comes first ends the path.
TEST_F(Entry, ReadsTheDocumentPathUpToItsCountOrItsNul) {
  const int length = static_cast<int>(document.size());
  // In the first case ".bak" lies beyond the count. In the second the count reaches past the NUL
  // into ".bak", so the NUL must end the path. Both have to lead to the same document.
  for (const auto& [characters, count] : {std::pair{document + ".bak", length},
                                          {document + std::string(1, '\0') + ".bak", length + 4}}) {
    std::remove(output.c_str());
    ExportSession run = session();
    run.record.filename.length = static_cast<uint8_t>(count);
    characters.copy(run.record.filename.characters, characters.size());
    EXPECT_EQ(messagesOf([&] { EXPECT_EQ(run.run(), 0); }), "");
    EXPECT_TRUE(os::readFile(output)) << count;
  }
  // The two entries are the document and its export. A third would mean that ".bak" had found its
  // way into the output name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path("art")), {}), 2);
}

// The host's record holds 255 bytes of the path, so a long name is given from its own folder.
TEST_F(Entry, ExportsADocumentWhoseNameIsAsLongAsTheHostTakes) {
  if (os::directorySeparator() == '\\') GTEST_SKIP() << "Windows takes no path this long";
  constexpr size_t kLongName = 238;
  // The name is 234 letters and ".psd", 238 characters in all, and the export's ".fla" brings it
  // to 242.
  const std::string name = std::string(kLongName - 4, 'd') + ".psd";
  home.write("art/" + name, richDocument());
  // The current folder belongs to the whole process, so it is put back before the results are
  // checked.
  const std::filesystem::path kept = std::filesystem::current_path();
  std::filesystem::current_path(home.path("art"));
  ExportSession run(host, entry, name);
  const std::string messages = messagesOf([&] { EXPECT_EQ(run.run(), 0); });
  std::filesystem::current_path(kept);
  EXPECT_EQ(messages, "");
  EXPECT_TRUE(os::readFile(home.path("art/" + name + ".fla")));
}

TEST_F(Entry, WritesNothingWhenCancelled) {
  // Cancelling counts as a normal end: the result is 0, not an error.
  const os::DialogAnswers cancel({{kClick, os::kCancelItem}});
  EXPECT_EQ(session().run(), 0);
  EXPECT_EQ(os::readFile(output), std::nullopt);
}

TEST_F(Entry, HandsBackTheRecordedAliasWithoutUsingIt) {
  // The recorded text names another file, or is empty, and in both cases the export still goes
  // beside the document. The handle comes back with its bytes unchanged, and recordInfo goes from
  // 2 to 0.
  for (const std::string recorded : {"In  elsewhere.fla", ""}) {
    ExportSession run = session();
    run.parameters.descriptor = easel::makeHandle(recorded);
    run.parameters.recordInfo = 2;
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(host::handleToBytes(host.handleProcs(), run.parameters.descriptor), recorded);
    EXPECT_EQ(run.parameters.recordInfo, 0);
    EXPECT_TRUE(os::readFile(output));
  }
}

TEST_F(Entry, LogsOnceOkIsPressedWithShift) {
  // A plain click on OK must leave no log, so this run comes before the one with Shift.
  const std::string log = home.logPath();
  session().run();
  EXPECT_EQ(os::readFile(log), std::nullopt);

  const os::DialogAnswers withShift({{kUncheck, kOpenInFlashItem}, {kShiftClick, os::kOkItem}});
  // The document is spoiled so that the run has a failure to log.
  os::writeFile(document, "not a document");
  // The switch lasts as long as the library, so it is thrown in a copy of the library.
  const std::string copy = home.write("Kestrow.8be", *os::readFile(KESTROW_PATH));
  entry = easel::loadEntry<host::ExportEntry>(copy, easel::kExportCommand);
  // The result is 0 despite the failure, because the plug-in has already told the user in its own
  // box.
  EXPECT_EQ(messagesOf([&] { EXPECT_EQ(session().run(), 0); }), "Oops!: Not A Photoshop File\n");
  EXPECT_EQ(os::readFile(log), "**** BEGIN LOG ENTRY ****\r\rPhotoshop File Name:\r" + document +
                                   "\r\rpsdName:\r" + document +
                                   "\r\rcouldn't initialize fileguy\r-2\r\rNot A Photoshop File\r\r"
                                   "flash name (intact): \r\r\r**** END LOG ENTRY ****\r\r");
}

TEST_F(Entry, NamesLostLayersInOneBoxAndStillExports) {
  os::writeFile(
      document,
      Document{4, 4, {square("a"), square("b").withoutChannel(0), square("c").withoutChannel(0)}}
          .bytes());
  EXPECT_EQ(messagesOf([&] { session().run(); }),
            "Oops!: These layers could not be exported:\n    b\n    c\n");
  EXPECT_TRUE(os::readFile(output));
}

// With the basic suite's blocks, and then with buffers. Each call that the plug-in makes until the
// file is written gets it memory, in reading the effects too.
TEST_F(Entry, SurvivesTheFailureOfEachAllocationAndCall) {
  const std::string noMemory = "Oops!: There is not enough memory to export this document.\n";
  for (const bool failingCalls : {false, true}) {
    // This refers to whichever countdown the round arms, so that the loop can ask afterwards
    // whether the failure was reached.
    const easel::Countdown& countdown =
        failingCalls ? host.ledger.callToFail : host.ledger.allocationToFail;
    for (const bool hasBasicSuite : {true, false}) {
      int n = 1;
      for (;; ++n) {
        // The known content shows two things at once: a failed export neither replaces nor removes
        // the file that was there before.
        os::writeFile(output, "earlier");
        host::Error result = 0;
        const std::string messages = messagesOf([&] {
          ExportSession run = session();
          if (!hasBasicSuite) run.record.sSPBasic = nullptr;
          // The countdown is armed after the session is made, so the session's own allocations are
          // not counted. One of the two calls gets n and the other 0.
          host.failCall(failingCalls ? n : 0);
          host.failAllocation(failingCalls ? 0 : n);
          result = run.run();
        });
        // A leak would spoil the counts of the later rounds, so the test stops here.
        ASSERT_EQ(host.live(), easel::LiveCounts{}) << n;
        const bool written = os::readFile(output) != "earlier";
        // The export succeeded because it never came to the nth, not by overlooking it.
        if (countdown.isSet()) {
          EXPECT_TRUE(written);
          EXPECT_EQ(messages, "");
          break;
        }
        // Without its globals the plug-in leaves the message to the host. So it does for a call
        // after the export, which fails only the selector that follows it.
        if (result == host::kNoError) {
          EXPECT_FALSE(written) << n;
          EXPECT_EQ(messages, noMemory) << n;
        } else {
          EXPECT_EQ(result, host::kOutOfMemory) << n;
          EXPECT_EQ(messages, "") << n;
        }
        // A failed run must not leave a temporary file beside the document and the output.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path("art")), {}), 2);
      }
      // The loop ends at the first n that is not reached, so this demands at least 70 failures in
      // each combination and catches a loop that stops early.
      EXPECT_GT(n, 70);
    }
  }
}

}  // namespace
}  // namespace kestrow
