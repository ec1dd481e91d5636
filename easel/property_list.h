// The resource in which a plug-in describes one of its commands to the host.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/host/four_char_code.h"

namespace easel {

class PropertyList {
 public:
  static constexpr const char* kResourceType = "PiPL";

  // Throws a std::runtime_error if the bytes end too soon.
  explicit PropertyList(std::string_view bytes);

  // As the menu shows it.
  std::string name() const;

  // The export to call on this processor. Empty if there is none.
  std::string entryName() const;

  // Empty if the list has no such property.
  std::string_view value(FourCharCode key) const;

 private:
  std::map<FourCharCode, std::string_view> values_;
};

}  // namespace easel
