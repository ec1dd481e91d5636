#include "shell/lisp_editing.h"

#include <algorithm>

namespace shell {

std::optional<size_t> findMatchingParen(std::wstring_view text, size_t position,
                                        Direction direction) {
  const int step = static_cast<int>(direction);
  for (int depth = 1; depth > 0;) {
    position += step;  // past the start it wraps, and is beyond the end too
    if (position >= text.size()) return std::nullopt;
    depth += step * parenBalance(text.substr(position, 1));
  }
  return position;
}

int parenBalance(std::wstring_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), L'(') -
                          std::count(text.begin(), text.end(), L')'));
}

PickedText formAtEnd(std::wstring_view text, bool matchParens) {
  const std::wstring_view trimmed = text.substr(0, text.find_last_not_of(L" \t\n\v\f\r") + 1);
  if (matchParens && trimmed.ends_with(L')')) {
    const size_t end = text.size() - (text.ends_with(L')') ? 0 : 1);
    if (const auto start = findMatchingParen(text, end - 1, Direction::kBackwards)) {
      return {std::wstring(text.substr(*start, end - *start)), false};
    }
  }
  const size_t lineFeed = trimmed.rfind(L'\n');
  return {std::wstring(trimmed.substr(lineFeed == 0 ? 0 : lineFeed + 1)), true};
}

}  // namespace shell
