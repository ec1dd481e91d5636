/*
 * Parses a property list in one pass: take cuts each field off the front of the view, and throws
 * if too few bytes are left. The stored values are views into the caller's bytes, which must
 * outlive the list.
 */
#include "easel/property_list.h"

#include <cstring>
#include <stdexcept>

namespace easel {
namespace {

constexpr FourCharCode kEntryKey = sizeof(void*) == 8 ? "8664"_id : "wx86"_id;

std::string_view take(std::string_view& bytes, size_t count) {
  if (count > bytes.size()) throw std::runtime_error("the plug-in's property list is cut short");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

template <typename Word>
Word take(std::string_view& bytes) {
  Word word = 0;
  // Copied, because a word in the list need not be aligned.
  std::memcpy(&word, take(bytes, sizeof word).data(), sizeof word);
  return word;
}

}  // namespace

PropertyList::PropertyList(std::string_view bytes) {
  [[maybe_unused]] const auto reserved = take<uint16_t>(bytes);
  [[maybe_unused]] const auto version = take<uint32_t>(bytes);
  for (auto left = take<uint32_t>(bytes); left > 0; --left) {
    const auto vendor = take<FourCharCode>(bytes);
    const auto key = take<FourCharCode>(bytes);
    [[maybe_unused]] const auto number = take<uint32_t>(bytes);
    const auto length = take<uint32_t>(bytes);
    const std::string_view value = take(bytes, length);
    // Other vendors' properties are read past but not kept. A repeated key keeps its last value.
    if (vendor == "8BIM"_id) values_[key] = value;
    // The bytes up to the next multiple of four, by unsigned wrap-round: a length of 5 gives 3,
    // and 8 gives 0.
    const size_t padding = -length % sizeof(uint32_t);
    take(bytes, padding);
  }
}

std::string PropertyList::name() const {
  // The first byte holds the length, and anything after the counted text is ignored.
  std::string_view counted = value("name"_id);
  if (counted.empty()) return {};
  const auto length = take<uint8_t>(counted);
  return std::string(take(counted, length));
}

std::string PropertyList::entryName() const {
  const std::string_view text = value(kEntryKey);
  return std::string(text.substr(0, text.find('\0')));
}

std::string_view PropertyList::value(FourCharCode key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string_view() : found->second;
}

}  // namespace easel
