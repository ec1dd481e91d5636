/*
 * Checks which text before the caret is picked for evaluation, and how parentheses are paired.
 */
#include "shell/lisp_editing.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(LispEditing, PicksTheFormBeforeTheCaretOrElseTheLastLine) {
  // One space after the closing parenthesis still picks the form; with two, or without a matching
  // opening one, the last line is taken.
  const struct {
    const wchar_t* text;
    const wchar_t* picked;
    bool isLastLine;
  } kCases[] = {
      {L"x (a\n (b c))", L"(a\n (b c))", false},
      {L"x (a (b)) ", L"(a (b))", false},
      {L"one\nx (a (b))  ", L"x (a (b))", true},
      {L"(a)\nplain \n", L"plain", true},
      {L"one\nunopened)", L"unopened)", true},
      {L")", L")", true},
      {L"", L"", true},
  };
  for (const auto& [text, picked, isLastLine] : kCases) {
    EXPECT_EQ(formAtEnd(text, true).text, picked);
    EXPECT_EQ(formAtEnd(text, true).isLastLine, isLastLine) << text;
  }
  EXPECT_EQ(formAtEnd(L"x (a)", false).text, L"x (a)");
  // The inner pair closes at 5, so the outer one ends at 6, not at the stray parenthesis at 9.
  EXPECT_EQ(findMatchingParen(L"(a (b)) c)", 0, Direction::kForwards), 6u);
}

}  // namespace
}  // namespace shell
