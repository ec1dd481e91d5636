/*
 * Checks the helpers between the plug-in and its host: routine tables, handles, buffers, colours,
 * numbers, dialog fields, rectangles and version data. The tests hand them tables that are unfit,
 * allocations that fail and input out of range, and expect a refusal or a clamped value. Those
 * that need a host make their own, so no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include "easel/export/export_suites.h"
#include "platform/host/handles.h"
#include "platform/os/dialog_answers.h"
#include "platform/os/unseen_dialog.h"
#include "psbridge/hostutil/alerts.h"
#include "psbridge/hostutil/buffers.h"
#include "psbridge/hostutil/checks.h"
#include "psbridge/hostutil/colors.h"
#include "psbridge/hostutil/dialog_items.h"
#include "psbridge/hostutil/handles.h"
#include "psbridge/hostutil/host_info.h"
#include "psbridge/hostutil/numbers.h"
#include "psbridge/hostutil/rectangles.h"
#include "psbridge/hostutil/routine_tables.h"
#include "tests/psbridge/hosted_run.h"

namespace hostutil {
namespace {

TEST(HostUtil, ATableMustBeOfItsVersionAndComplete) {
  const host::ResourceProcs sound = {{3, 4},
                                     [](FourCharCode) -> int16_t { return 7; },
                                     [](FourCharCode, int16_t) -> host::Handle { return nullptr; },
                                     [](FourCharCode, int16_t) {},
                                     [](FourCharCode, host::Handle) { return host::kNoError; }};
  EXPECT_EQ(countHostResources(&sound, 0), 7);

  // Each copy is spoilt in one way: too new, too old, a routine too few, a routine missing.
  host::ResourceProcs unfit[] = {sound, sound, sound, sound};
  unfit[0].header.version = 4;
  unfit[1].header.version = 2;
  unfit[2].header.routineCount = 3;
  unfit[3].Add = nullptr;
  for (const host::ResourceProcs& procs : unfit) {
    bool newer = false;
    EXPECT_FALSE(resourceRoutinesAvailable(&procs, &newer));
    // Only the first copy, with version 4 where 3 is wanted, counts as newer.
    EXPECT_EQ(newer, &procs == unfit);
    // The routines themselves would answer 7 and no error, so these results show that an unfit
    // table is not called.
    EXPECT_EQ(countHostResources(&procs, 0), 0);
    EXPECT_EQ(addHostResource(&procs, 0, nullptr), host::kOutOfMemory);
  }
  EXPECT_FALSE(resourceRoutinesAvailable(nullptr));
}

TEST(HostUtil, HandlesAreJoinedWithTheHostsRoutinesOrWithout) {
  const HostedRun run;
  host::HandleProcs tooShort = *run.easel.handleProcs();
  tooShort.header.routineCount = 7;
  // The list needs a single pointer type, hence the as_const for the local copy. For the table
  // that is too short no routines are usable, and the same steps must work without the host.
  for (const host::HandleProcs* procs : {run.easel.handleProcs(), &std::as_const(tooShort)}) {
    const host::HandleProcs* usable = usableRoutines(procs);
    // The length is given because the text begins with null bytes, where a C string would end. The
    // bytes are 0x00000102, or 258.
    const host::Handle word = bytesToHandle(usable, {"\0\0\1\2", 4});
    host::Handle joined = nullptr;
    // The first append starts from a null handle and has to make one. The version stays empty at
    // no bytes, four and eight, and can be read once all three numbers are there.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(versionInHandle(procs, joined).text(), "");
      EXPECT_EQ(appendHandle(procs, word, &joined), host::kNoError);
    }
    EXPECT_EQ(versionInHandle(procs, joined).text(), "258.258.258");
    // The word and the joined handle are the host's two, or none of the host's when its routines
    // were not used.
    EXPECT_EQ(run.easel.live().handles, usable ? 2 : 0);
    EXPECT_EQ(appendHandle(procs, word, nullptr), host::kBadParameter);
    EXPECT_FALSE(writeHandleHeader(procs, word, 1, 2));
    EXPECT_EQ(newHeaderHandle(procs, 7, 1, 2, {}), nullptr);
    hostDisposeHandle(usable, word);
    hostDisposeHandle(usable, joined);
  }
}

TEST(HostUtil, AStripShrinksUntilTheHostHasRoom) {
  HostedRun run;
  Buffer buffer(&easel::kBufferProcs);
  run.easel.failAllocation(1);
  // Eight rows are refused once and seven are granted, which is still no less than the two asked
  // for at least. Below, the least is eight as well, so the first refusal ends the attempt.
  EXPECT_EQ(buffer.allocateStrip(100, 2, 8), 7);
  EXPECT_NE(buffer.data(), nullptr);
  run.easel.failAllocation(1);
  EXPECT_EQ(buffer.allocateStrip(100, 8, 8), 0);
  EXPECT_EQ(Buffer(nullptr).allocateStrip(100, 1, 8), 0);
}

TEST(HostUtil, Colors) {
  host::ColorComponents color = {255, 128, 1, 0};
  EXPECT_EQ(scaleFrom16Bits(scaleTo16Bits(color)), color);
  const auto rgb = host::ColorSpace::kRgb;
  // Wipes the request before it cancels, so the caller's colour survives only if the components
  // are copied back on success alone.
  const auto spoilAndFail = [](host::ColorRequest* request) {
    request->components = {};
    return host::kUserCancelled;
  };
  EXPECT_EQ(convertColor(nullptr, rgb, rgb, color), host::kHostInsufficient);
  EXPECT_EQ(pickColor(spoilAndFail, {}, rgb, color), host::kUserCancelled);
  EXPECT_EQ(color[0], 255);
}

TEST(HostUtil, NumbersAndTexts) {
  EXPECT_EQ(parseInteger(" - 12 "), -12);
  EXPECT_EQ(parseInteger("1234567890"), INT32_MAX);
  EXPECT_EQ(parseDecimal("-1,25"), -1.25);
  for (const char* bad : {"", "-", "1x", "1-", "1.2.3", "1e3"}) {
    EXPECT_FALSE(parseInteger(bad) || parseDecimal(bad)) << bad;
  }
  // 0.125 is exact in binary and thus a true tie, which goes up here; rounding to even would give
  // 0.12.
  EXPECT_EQ(formatDecimal(0.125, 2), "0.13");
  // The carry adds a digit before the point, and below, a value that rounds to zero loses its
  // sign.
  EXPECT_EQ(formatDecimal(9.96, 1), "10.0");
  EXPECT_EQ(formatDecimal(-0.2, 0), "0");
  // The result has 16 bits of fraction: -0.5 * 65536 is -0x8000. Division by zero gives the limit
  // with the numerator's sign, and 32768 * 65536 is one more than INT32_MAX, so it is clamped.
  EXPECT_EQ(fixedRatio(-1, 2), -0x8000);
  EXPECT_EQ(fixedRatio(-1, 0), INT32_MIN);
  EXPECT_EQ(fixedRatio(INT16_MIN, -1), INT32_MAX);
  EXPECT_EQ(findText("Photoshop", "SHOP", /*ignoreCase=*/true), 5u);
  EXPECT_FALSE(findText("Photoshop", "SHOP", /*ignoreCase=*/false));
  EXPECT_EQ(shortLength("abc"), 3);
  EXPECT_EQ(shortLength(std::string(40000, 'x').c_str()), INT16_MAX);
  // The "^1" that replaces ^0 is not filled in again. ^2, for which no text is given, vanishes,
  // while ^3 and the lone ^ stay.
  EXPECT_EQ(fillTemplate("^1 ^0^2 ^3 ^", {"^1", "b"}), "b ^1 ^3 ^");
}

TEST(HostUtil, AFieldOutOfRangeIsClampedAndReported) {
  struct : os::DialogHandler {
    void onInit(os::Dialog& dialog) override { dialog.setText(1, "12,5"); }
    bool onCommand(os::Dialog&, int) override { return false; }
  } handler;
  os::UnseenDialog dialog(handler);
  const os::DialogAnswers noMessageBoxes({});
  double value = 0;
  testing::internal::CaptureStderr();
  // 12.5 is over the limit, so the read fails but puts 10.0 into the field, and the same read then
  // succeeds.
  EXPECT_FALSE(readDecimal(dialog, 1, 0.5, 10, 1, value));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("between 0.5 and 10.0"), std::string::npos);
  EXPECT_EQ(dialog.text(1), "10.0");
  EXPECT_TRUE(readDecimal(dialog, 1, 0.5, 10, 1, value));
  EXPECT_EQ(value, 10);
}

TEST(HostUtil, ARectangleExcludesItsFarEdges) {
  // The left edge goes 0 + 1 + 3 = 4 and the right one 20 + 1 - 3 = 18; the top goes 10 + 2 + 4 =
  // 16 and the bottom 40 + 2 - 4 = 38. Points below are given vertical first.
  const host::Rect rect = insetRect(offsetRect(makeRect(0, 10, 20, 40), 1, 2), 3, 4);
  EXPECT_EQ(rect, (host::Rect{.top = 16, .left = 4, .bottom = 38, .right = 18}));
  EXPECT_TRUE(contains(rect, {16, 4}));
  EXPECT_FALSE(contains(rect, {38, 4}) || contains(rect, {16, 18}));
}

TEST(HostUtil, ADeclinedCopyIsMadeAllTheSame) {
  host::CountedString copy = host::toPString("longer");
  EXPECT_EQ(copyAndDecline(host::toPString("ab"), copy), -30904);
  EXPECT_EQ(copy.text(), "ab");
}

TEST(HostUtil, TheHostIsKnownByItsProductLine) {
  os::ProgramVersion version = {"PM65", "6.5.2 (final)"};
  EXPECT_EQ(packedVersionIf(describeHost(version), "ALD5"_id), 0u);
  version.isFor32BitWindows = true;
  // 6.5.2 packs as 06, 5 and 2 in the upper half, and the rest of the version text is ignored.
  EXPECT_EQ(packedVersionIf(describeHost(version), "ALD5"_id), 0x06520000 | kWin32Platform);
  EXPECT_EQ(packedVersionIf(describeHost(version), "8BIM"_id), 0u);
}

}  // namespace
}  // namespace hostutil
