#include "easel/host/string_ids.h"

#include <algorithm>
#include <deque>

namespace easel {
namespace {

// Below every code of four printable characters, and far from the small numbers that a program
// might pass for one.
constexpr host::TypeId kFirstCode = 0x1F000000;

std::deque<std::string>& identifiers() {
  static std::deque<std::string> known;
  return known;
}

}  // namespace

host::TypeId stringId(std::string_view identifier) {
  auto& known = identifiers();
  const size_t index = std::find(known.begin(), known.end(), identifier) - known.begin();
  if (index == known.size()) known.emplace_back(identifier);
  return kFirstCode + static_cast<host::TypeId>(index);
}

const std::string* identifierOf(host::TypeId code) {
  const host::TypeId index = code - kFirstCode;
  return index < identifiers().size() ? &identifiers()[index] : nullptr;
}

}  // namespace easel
