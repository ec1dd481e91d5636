/*
 * Feeds a console byte by byte and looks at how it cuts the text into writes. It passes text on
 * when its buffer of 1000 bytes is full or when it is flushed. In UTF-8 a character cut by the
 * buffer's end has to wait for the next write, while bytes that cannot be the start of one must
 * not be held back.
 */
#include "shell/console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/os/encoding.h"

namespace shell {
namespace {

struct LengthSink final : OutputSink {
  void putChar(char) override { lengths.push_back(1); }
  void write(std::string_view text) override { lengths.push_back(text.size()); }
  // One more for the line's end, so that a writeLine cannot pass for a write of the same text.
  void writeLine(std::string_view text) override { lengths.push_back(text.size() + 1); }

  std::vector<size_t> lengths;
};

struct TextSink final : OutputSink {
  void putChar(char character) override { texts.emplace_back(1, character); }
  void write(std::string_view text) override { texts.emplace_back(text); }
  void writeLine(std::string_view text) override { texts.push_back(std::string(text) + '\n'); }

  std::vector<std::string> texts;
};

// Returns one text for each call that the sink gets, so that the expectations see where the text
// was cut.
std::vector<std::string> written(const std::vector<std::string>& puts) {
  TextSink sink;
  Console console;
  console.setSink(&sink);
  for (const std::string& text : puts) {
    for (const char character : text) console.put(character);
  }
  console.flush();
  return sink.texts;
}

// Where Lisp text is in the ANSI code page, every byte is a character of its own.
bool textIsUtf8() { return os::textEncoding() == os::TextEncoding::kUtf8; }

TEST(Console, WritesWhenFullAndWhenFlushed) {
  LengthSink sink;
  Console console;
  console.setSink(&sink);
  for (int i = 0; i < 999; ++i) console.put('x');
  EXPECT_THAT(sink.lengths, testing::IsEmpty());
  console.put('x');
  EXPECT_FALSE(console.atLineStart());
  console.put('\r');
  EXPECT_TRUE(console.atLineStart());
  console.flush();
  console.flush();
  // The full buffer, then the carriage return at the first flush; the second flush still reaches
  // the sink, with nothing to write.
  EXPECT_THAT(sink.lengths, testing::ElementsAre(1000, 1, 0));
}

TEST(Console, AFullBufferKeepsTheStartOfACharacterForTheNextWrite) {
  if (!textIsUtf8()) GTEST_SKIP() << "Lisp text is not UTF-8 here";
  for (const std::string character : {"\u00e9", "\u20ac", "\U0001d11e"}) {
    for (size_t cut = 1; cut < character.size(); ++cut) {
      // Leaves room for just the first cut bytes of the character: the euro sign has three, so a
      // cut of 2 comes after 998 letters.
      const std::string before(1000 - cut, 'x');
      EXPECT_THAT(written({before, character, "!"}), testing::ElementsAre(before, character + "!"))
          << character.size() << " bytes cut after " << cut;
    }
  }
  const std::string full(1000, 'x');
  EXPECT_THAT(written({full, "\u20ac"}), testing::ElementsAre(full, "\u20ac"));
}

TEST(Console, KeepsOnlyWhatCanStartACharacter) {
  if (!textIsUtf8()) GTEST_SKIP() << "Lisp text is not UTF-8 here";
  const std::string x997(997, 'x');
  const std::string x999(999, 'x');
  // Stray continuation bytes, a complete character and a byte that starts nothing in UTF-8 all go
  // out with the full buffer.
  const struct {
    std::string full;
    std::vector<std::string> writes;
  } kCases[] = {
      // Latin-1 text whose last byte could start a character: the next write shows it as before.
      {x999 + "\xe9", {x999, "\xe9" + std::string("ab")}},
      {x997 + "\x80\x80\x80", {x997 + "\x80\x80\x80", "ab"}},
      {x997 + "\xe2\x82\xac", {x997 + "\xe2\x82\xac", "ab"}},
      {x999 + "\xf8", {x999 + "\xf8", "ab"}},
  };
  for (const auto& [full, writes] : kCases) {
    EXPECT_THAT(written({full, "ab"}), testing::ElementsAreArray(writes)) << full.substr(997);
  }
}

TEST(Console, AFlushWritesTheStartOfACharacterToo) {
  // Nothing may follow a flush, so the two bytes of an unfinished character are not kept. This
  // holds in either encoding.
  EXPECT_THAT(written({"ab\xe2\x82"}), testing::ElementsAre("ab\xe2\x82"));
}

}  // namespace
}  // namespace shell
