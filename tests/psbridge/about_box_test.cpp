/*
 * Shows the about box with scripted clicks and counts the lines it causes on stderr.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/os/dialog_answers.h"
#include "psbridge/hostutil/alerts.h"
#include "tests/psbridge/hosted_run.h"

namespace {

TEST(HostUtil, TheAboutBoxOpensItsLinksUntilItIsClosed) {
  const HostedRun run;
  const auto click = os::DialogAction::Kind::kClick;
  // Items 4 and 5 each open a link. The last click comes after OK, so a box that stayed open would
  // print a third line.
  const os::DialogAnswers answers({{click, 4}, {click, 5}, {click, os::kOkItem}, {click, 4}});
  testing::internal::CaptureStderr();
  hostutil::showAboutBox();
  const std::string opened = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(opened.begin(), opened.end(), '\n'), 2) << opened;
  EXPECT_NE(opened.find("browse http://"), std::string::npos);
}

}  // namespace
