#include "shell/console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace shell {
namespace {

struct LengthSink final : OutputSink {
  void putChar(char) override { lengths.push_back(1); }
  void write(std::string_view text) override { lengths.push_back(text.size()); }
  void writeLine(std::string_view text) override { lengths.push_back(text.size() + 1); }

  std::vector<size_t> lengths;
};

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
  EXPECT_THAT(sink.lengths, testing::ElementsAre(1000, 1, 0));
}

}  // namespace
}  // namespace shell
