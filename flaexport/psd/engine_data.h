// A stretch of the text engine's data. It is searched for keys rather than parsed, and nothing
// reads beyond its end. What must be there and is not throws kUnrecognised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrow {

class EngineData {
 public:
  explicit EngineData(std::string_view text) : text_(text) {}

  // What follows the first occurrence of a key.
  std::optional<EngineData> find(std::string_view key) const;
  EngineData after(std::string_view key) const;

  // What precedes it, or everything if it does not occur.
  EngineData before(std::string_view key) const;

  // What follows each occurrence, up to the next.
  std::vector<EngineData> eachAfter(std::string_view key) const;

  // The value after a key, which includes its blank. A number loses its fraction.
  int32_t integer(std::string_view key, int32_t otherwise) const;
  bool flag(std::string_view key) const;

  // The numbers of the array "[ 1 2 3 ]" that comes next. It has at least one.
  std::vector<double> parseNumberArray() const;

  // For data that start within a string "(...)", at its byte-order mark: a number of its characters
  // with '?' for those outside Latin-1, or all of a name, which must be Latin-1.
  std::string readPdfText(uint64_t length) const;
  std::string readPdfName(size_t longest) const;

 private:
  std::string_view text_;
};

}  // namespace kestrow
