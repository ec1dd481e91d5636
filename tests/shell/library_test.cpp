// The library's texts, as docs/primitives/lisp.md tells of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>

#include "platform/os/files.h"

namespace shell {
namespace {

// A row of the library's table that lists a few names "and N other names" counts every one that
// its text defines at its top level.
TEST(LibraryDocument, CountsTheNamesThatATextDefines) {
  const std::string document = os::readFile(DOCS_FOLDER "/primitives/lisp.md").value_or("");
  const std::regex row("\\| `([a-z]+\\.lsp)` \\| ((?:`[^`]+`, )+)and (\\d+) other names");
  const std::regex definition("(^|\n)\\((define|define-macro) ");
  int rows = 0;
  for (std::sregex_iterator found(document.begin(), document.end(), row), end; found != end;
       ++found, ++rows) {
    const std::string& text = (*found)[1];
    const std::string source = os::readFile(DOCS_FOLDER "/../shell/boot/" + text).value_or("");
    const auto definitions = std::distance(
        std::sregex_iterator(source.begin(), source.end(), definition), std::sregex_iterator());
    const auto listed = std::ranges::count((*found)[2].str(), '`') / 2;
    EXPECT_EQ(listed + std::stoi((*found)[3]), definitions) << text;
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace shell
