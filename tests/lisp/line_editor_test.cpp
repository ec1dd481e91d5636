/*
 * Drives the line editor with scripted keys and checks both the line it delivers and what it
 * echoes to the screen. The fixture is itself the source of keys: it passes itself to the editor,
 * which asks whether a key is waiting and then reads it. Lines end with a return key, a control
 * key or a jump to the error target.
 */
#include "lisp/ports/line_editor.h"

#include <gmock/gmock.h>

#include "lisp/machine/execute.h"
#include "lisp/ports/host_hooks.h"
#include "tests/lisp/support/lisp_session.h"

namespace {

class LineEditing : public testing::Test, LineEditor::Keys {
 protected:
  // The screen is static, so text from an earlier test has to be cleared.
  LineEditing() { screen.clear(); }

  // All that the editor delivers for these keys; the end of input shows as $.
  std::string typing(std::string_view keys) {
    keys_ = keys;
    // The end of input arrives as -1 and becomes the single byte ff here, which is then shown as
    // $.
    std::string input(1, static_cast<char>(editor.readNewLine(*this)));
    while (editor.hasInput()) input += static_cast<char>(editor.read());
    return input == "\xff" ? "$" : input;
  }

  static inline std::string screen;
  LineEditor editor{[](std::string_view bytes) { screen += bytes; }};
  int pollsUntilKey = 0;

 private:
  // Answers no as many times as pollsUntilKey says, then yes from there on: with 3, the calls see
  // 3, 2, 1 and then 0.
  bool waiting() override { return pollsUntilKey-- <= 0; }
  int read() override {
    // Throws if the editor reads past the last scripted key, so a test cannot wait forever.
    const char key = keys_.at(0);
    keys_.remove_prefix(1);
    return key;
  }

  std::string_view keys_;
};

TEST_F(LineEditing, RubsOutWholeTabsButNeverThePrompt) {
  for (const char character : std::string_view("test> ")) editor.write(character);
  EXPECT_FALSE(editor.atLineStart());
  // The first backspace finds only the prompt and does nothing. The tab goes from column 6 to 8 as
  // two spaces, which the rubout erases one by one. After the a, the next tab is a single space
  // wide. The literal is split so that the a is not taken as part of the hex escape.
  EXPECT_EQ(typing("\b\t\x7f"
                   "a\tb\r"),
            "a\tb\n");
  EXPECT_EQ(screen, "test>   \b \b\b \ba b\r\n");
  EXPECT_TRUE(editor.atLineStart());
}

TEST_F(LineEditing, ControlKeysDropTheLine) {
  EXPECT_EQ(typing("lost\x1a"), "$");
  EXPECT_EQ(typing("lost\x10"), "$");
  // This key is delivered itself, in place of the line, while the two above give the end of input.
  EXPECT_EQ(typing("lost\x01"), "\x01");
  EXPECT_EQ(typing("kept\r"), "kept\n");
}

TEST_F(LineEditing, LeavesOnAnInterruptOrTooLongALine) {
  LispSession lisp;
  // The longest line allowed has 255 characters before the return. One more leaves through the
  // error target.
  const std::string longest(255, 'x');
  EXPECT_EQ(typing(longest + "\r"), longest + "\n");
  EXPECT_FALSE(lhWithErrorTarget([&] { typing(longest + "x"); }));
  EXPECT_THAT(lisp.takeOutput(), testing::HasSubstr("line too long"));
  EXPECT_FALSE(lhWithErrorTarget([&] { typing("lost\x03"); }));
  // The same editor starts again with an empty line after both jumps.
  EXPECT_EQ(typing("\r"), "\n");
}

TEST_F(LineEditing, RunsTheIdleHookWhileItWaits) {
  int runs = 0;
  lhSetIdleHook([](void* count) { ++*static_cast<int*>(count); }, &runs);
  pollsUntilKey = 3;
  typing("\r");
  // The hook points at a local variable, so it must be removed before the test returns.
  lhSetIdleHook(nullptr, nullptr);
  EXPECT_EQ(runs, 3);
}

}  // namespace
