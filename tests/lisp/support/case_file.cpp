/*
 * Cuts a case file into entries, splits each entry into an expression and what is expected of it,
 * and compares expected text with actual text. readCaseFile gathers lines by their first column,
 * and parseCase then looks for the first arrow in the gathered text. matches is called later, once
 * the expression has been run.
 */
#include "tests/lisp/support/case_file.h"

#include <fstream>
#include <utility>

namespace {

constexpr std::string_view kBlanks = " \n\r";

std::string_view trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(kBlanks);
  if (start == text.npos) return {};
  return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

std::string withNewlines(std::string text) {
  // The search resumes at the newline just put in, which holds no backslash and so cannot match
  // again.
  for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
  return text;
}

// A line break and its indentation are one blank.
std::string unfolded(std::string text) {
  for (size_t at = 0; (at = text.find('\n', at)) != text.npos;) {
    // Needs trimmed text, where something other than a blank follows each break: in "a\n   b" the
    // four characters from 1 to 4 become one blank, giving "a b".
    text.replace(at, text.find_first_not_of(kBlanks, at) - at, " ");
  }
  return text;
}

// `text` ends in a newline.
LispCase parseCase(int line, std::string_view text) {
  using enum LispCase::Expects;
  constexpr std::string_view kSlow = "slow ";
  constexpr std::pair<std::string_view, LispCase::Expects> kArrows[] = {
      {" =>", kValues}, {" !!", kError}, {" >>", kOutput}};

  const bool slow = text.starts_with(kSlow);
  if (slow) text.remove_prefix(kSlow.size());
  for (size_t at = 0; at < text.size(); ++at) {
    for (const auto& [arrow, expects] : kArrows) {
      const std::string_view rest = text.substr(at);
      // An arrow counts only with a blank on both sides. The newline that ends `text` keeps the
      // index after the arrow in range.
      if (!rest.starts_with(arrow) || kBlanks.find(rest[arrow.size()]) == kBlanks.npos) continue;
      std::string expected = unfolded(std::string(trimmed(rest.substr(arrow.size()))));
      // Must follow the unfolding, which would turn these newlines into blanks.
      if (expects == kOutput) expected = withNewlines(expected);
      return {line, slow, std::string(trimmed(text.substr(0, at))), expects, expected};
    }
  }
  return {line, slow, std::string(trimmed(text)), kSuccess, "no error"};
}

}  // namespace

std::vector<LispCase> readCaseFile(const std::string& path) {
  std::vector<std::pair<int, std::string>> entries;
  std::ifstream file(path, std::ios::binary);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (trimmed(line).empty() || line.front() == ';') continue;
    // Only a space continues an entry; a tab in the first column starts a new one.
    if (line.front() != ' ' || entries.empty()) entries.emplace_back(number, "");
    entries.back().second += line + '\n';
  }
  std::vector<LispCase> cases;
  cases.reserve(entries.size());
  for (const auto& [number, text] : entries) cases.push_back(parseCase(number, text));
  return cases;
}

bool matches(std::string_view pattern, std::string_view text) {
  constexpr std::string_view kAnything = "<*>";
  const size_t wildcard = pattern.find(kAnything);
  if (wildcard == pattern.npos) return pattern == text;
  if (!text.starts_with(pattern.substr(0, wildcard))) return false;
  // Tries each length for the wildcard, none and all the rest included: "a<*>c" against "abbc"
  // succeeds when `skipped` reaches 3.
  for (size_t skipped = wildcard; skipped <= text.size(); ++skipped) {
    if (matches(pattern.substr(wildcard + kAnything.size()), text.substr(skipped))) return true;
  }
  return false;
}
