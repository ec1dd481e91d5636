// The library's texts, as docs/primitives/lisp.md tells of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/os/files.h"

namespace shell {
namespace {

// How many names a text defines at its top level.
int definitions(const std::string& source) {
  int count = 0;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    count += line.starts_with("(define ") || line.starts_with("(define-macro ") ? 1 : 0;
  }
  return count;
}

// A row of the library's table that lists a few names "and N other names", as
// "| `clisp.lsp` | `defun`, `defmacro`, and 77 other names. ...", counts every one that its text
// defines at its top level.
TEST(LibraryDocument, CountsTheNamesThatATextDefines) {
  constexpr std::string_view kOthers = " other names";
  std::istringstream document(os::readFile(DOCS_FOLDER "/primitives/lisp.md").value_or(""));
  int rows = 0;
  for (std::string line; std::getline(document, line);) {
    const size_t others = line.find(kOthers);
    const size_t andAt = line.rfind("and ", others);
    if (!line.starts_with("| `") || others == line.npos || andAt == line.npos) continue;
    const std::string text = line.substr(3, line.find('`', 3) - 3);
    if (!text.ends_with(".lsp")) continue;
    int unnamed = 0;
    const char* const digits = line.data() + andAt + 4;
    if (std::from_chars(digits, line.data() + others, unnamed).ptr != line.data() + others)
      continue;
    const std::string_view cell(line.data() + line.find('|', 1), line.data() + andAt);
    const auto listed = std::ranges::count(cell, '`') / 2;
    const std::string source = os::readFile(DOCS_FOLDER "/../shell/boot/" + text).value_or("");
    EXPECT_EQ(listed + unnamed, definitions(source)) << text;
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace shell
