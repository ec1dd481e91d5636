// Where modules have no resources of their own, a table in the code stands for them.
#pragma once

#include <span>
#include <string_view>

namespace os {

// The type of the entries that make up the string table.
constexpr std::string_view kStringTable = "STRINGTABLE";

struct CompiledResource {
  std::string_view type;
  int id;
  std::string_view bytes;
};

// A module defines one of these at namespace scope, over a table that is never destroyed.
struct ResourceRegistration {
  explicit ResourceRegistration(std::span<const CompiledResource> table);
};

}  // namespace os
