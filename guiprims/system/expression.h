// A regular expression that matches characters but speaks of bytes, as Lisp's strings do.
#pragma once

#include <wx/object.h>
#include <wx/regex.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gui {

class Expression final : public wxObject {
 public:
  struct Span {
    size_t start;
    size_t length;
  };
  struct Replaced {
    std::string text;
    int32_t count;  // -1 if the expression is invalid or records no positions
  };

  // After a failure nothing matches.
  bool compile(const std::string& pattern, int32_t flags);

  bool matches(const std::string& bytes, int32_t flags);

  // Where the last call of `matches` found the whole (index 0) or a bracketed part.
  std::optional<Span> found(int32_t index) const;

  // In the replacement, & and \0 stand for the match and \1 onwards for its parts; any other
  // character after a backslash stands for itself. A maximum below 1 sets no limit.
  Replaced replace(const std::string& bytes, const std::string& replacement, int32_t maximum);

 private:
  // In characters, after a match.
  std::optional<Span> group(size_t index) const;
  wxString expand(const wxString& replacement, const wxString& text) const;

  wxRegEx regex_;
  int flags_ = 0;
  std::vector<std::optional<Span>> found_;
};

}  // namespace gui
