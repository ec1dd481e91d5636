// What a text pane knows of Lisp. Parentheses count wherever they stand, in strings and comments
// too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

enum class Direction { kBackwards = -1, kForwards = 1 };

// The partner of the parenthesis that is taken to be at `position`.
std::optional<size_t> findMatchingParen(std::wstring_view text, size_t position,
                                        Direction direction);

// The number of opening parentheses, less that of closing ones.
int parenBalance(std::wstring_view text);

struct PickedText {
  std::wstring text;
  bool isLastLine;  // and not a form in parentheses
};

// The form that ends the text, with at most one blank after it, or else the last line.
PickedText formAtEnd(std::wstring_view text, bool matchParens);

}  // namespace shell
