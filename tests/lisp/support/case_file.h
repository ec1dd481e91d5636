// Reading the case files that lisp_session.h describes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct LispCase {
  enum class Expects { kSuccess, kValues, kError, kOutput };

  int line;
  bool slow;
  std::string expression;
  Expects expects;
  std::string expected;
};

std::vector<LispCase> readCaseFile(const std::string& path);

// In the pattern, <*> stands for any text.
bool matches(std::string_view pattern, std::string_view text);
