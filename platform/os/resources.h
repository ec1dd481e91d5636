// The resources of the library or program that this code is linked into.
#pragma once

#include <string>
#include <string_view>

namespace os {

// An entry of the string table. Empty if there is none.
std::string loadString(int id);

// The bytes of a resource, which last as long as the module. Empty if there is none.
std::string_view findResource(const std::string& type, int id);

}  // namespace os
