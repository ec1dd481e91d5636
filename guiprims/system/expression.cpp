#include "guiprims/system/expression.h"

#include <wx/log.h>

#include <algorithm>
#include <string_view>

#include "guiprims/toolkit/text.h"

namespace gui {
namespace {

constexpr int kCompileFlags = wxRE_BASIC | wxRE_ICASE | wxRE_NOSUB | wxRE_NEWLINE;
constexpr int kMatchFlags = wxRE_NOTBOL | wxRE_NOTEOL;

// A text to search, with the way back from its characters to the bytes that they came from.
struct Subject {
  explicit Subject(const std::string& bytes)
      : text(toToolkit(bytes)), isLatin1(fromToolkit(text) != bytes) {}

  std::string encode(const wxString& part) const {
    const std::string latin1 = isLatin1 ? part.ToStdString(wxConvISO8859_1) : std::string();
    return latin1.empty() ? fromToolkit(part) : latin1;
  }

  Expression::Span inBytes(Expression::Span span) const {
    return {encode(text.Left(span.start)).size(), encode(text.Mid(span.start, span.length)).size()};
  }

  const wxString text;
  const bool isLatin1;
};

// Of the set, the escaped character or the plain character that the pattern begins with.
size_t firstItemLength(std::string_view pattern) {
  if (pattern.front() != '[') return pattern.front() == '\\' ? 2 : 1;
  size_t next = pattern.starts_with("[^") ? 2 : 1;
  if (pattern.substr(next).starts_with(']')) ++next;
  for (; next < pattern.size() && pattern[next] != ']'; ++next) {
    if (pattern.substr(next).starts_with("[:")) {
      next = std::min(pattern.find(":]", next + 2), pattern.size()) + 1;
    }
  }
  return next + 1;
}

std::string translateSet(std::string_view set, bool byLines) {
  std::string result;
  for (const char character : set) result.append(character == '\\' ? 2 : 1, character);
  if (byLines && set.starts_with("[^") && set.ends_with(']')) {
    // A hyphen is only itself while it stays last.
    result.insert(result.size() - (set.ends_with("-]") ? 2 : 1), "\n");
  }
  return result;
}

// Programs write POSIX sets: a backslash in one is itself, and a negated one leaves out the line
// feed when matching by lines. The toolkit's engine does neither.
std::string inToolkitSyntax(std::string_view pattern, bool byLines) {
  std::string result;
  while (!pattern.empty()) {
    const std::string_view item = pattern.substr(0, firstItemLength(pattern));
    result += item.starts_with('[') ? translateSet(item, byLines) : std::string(item);
    pattern.remove_prefix(item.size());
  }
  return result;
}

bool isDigitAt(const wxString& text, size_t index) {
  return index < text.length() && text[index] >= '0' && text[index] <= '9';
}

}  // namespace

bool Expression::compile(const std::string& pattern, int32_t flags) {
  found_.clear();
  flags_ = flags & kCompileFlags;
  const wxLogNull quiet;
  return regex_.Compile(toToolkit(inToolkitSyntax(pattern, flags_ & wxRE_NEWLINE)), flags_);
}

bool Expression::matches(const std::string& bytes, int32_t flags) {
  found_.clear();
  const Subject subject(bytes);
  if (!regex_.IsValid() || !regex_.Matches(subject.text, flags & kMatchFlags)) return false;
  if (flags_ & wxRE_NOSUB) return true;
  for (size_t index = 0; index < regex_.GetMatchCount(); ++index) {
    const std::optional<Span> span = group(index);
    found_.push_back(span ? subject.inBytes(*span) : span);
  }
  return true;
}

std::optional<Expression::Span> Expression::found(int32_t index) const {
  return static_cast<size_t>(index) < found_.size() ? found_[index] : std::nullopt;
}

// The toolkit's own Replace never gets past an empty match, and reads beyond a final backslash.
Expression::Replaced Expression::replace(const std::string& bytes, const std::string& replacement,
                                         int32_t maximum) {
  found_.clear();
  if (!regex_.IsValid() || (flags_ & wxRE_NOSUB)) return {bytes, -1};
  const Subject subject(bytes);
  const wxString pattern = toToolkit(replacement);
  wxString done;
  wxString rest = subject.text;
  int32_t count = 0;
  int flags = 0;
  while ((maximum < 1 || count < maximum) && regex_.Matches(rest, flags)) {
    const std::optional<Span> match = group(0);
    if (!match) break;
    ++count;
    done << rest.Left(match->start) << expand(pattern, rest);
    size_t end = match->start + match->length;
    if (match->length == 0) {
      if (end == rest.length()) {
        rest.clear();
        break;
      }
      done << rest[end++];
    }
    flags = (flags_ & wxRE_NEWLINE) && rest[end - 1] == '\n' ? 0 : wxRE_NOTBOL;
    rest.erase(0, end);
  }
  return {subject.encode(done + rest), count};
}

std::optional<Expression::Span> Expression::group(size_t index) const {
  Span span{};
  const bool known =
      index < regex_.GetMatchCount() && regex_.GetMatch(&span.start, &span.length, index);
  // A part that had no share in the match is reported as starting nowhere.
  return known && span.start != wxString::npos ? std::optional(span) : std::nullopt;
}

wxString Expression::expand(const wxString& replacement, const wxString& text) const {
  wxString result;
  const auto addGroup = [&](size_t index) {
    if (const auto span = group(index)) result << text.Mid(span->start, span->length);
  };
  for (size_t next = 0; next < replacement.length();) {
    const wxUniChar character = replacement[next++];
    if (character == '&') {
      addGroup(0);
    } else if (character != '\\' || next == replacement.length()) {
      result << character;
    } else if (!isDigitAt(replacement, next)) {
      result << replacement[next++];
    } else {
      wxString digits;
      while (isDigitAt(replacement, next)) digits << replacement[next++];
      if (unsigned index = 0; digits.ToUInt(&index)) addGroup(index);
    }
  }
  return result;
}

}  // namespace gui
