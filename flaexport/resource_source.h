// Where the strings and the record templates come from.
#pragma once

#include <string_view>

#include "platform/host/four_char_code.h"

namespace kestrow {

// What it returns is empty if there is no such resource, and is valid until releaseAll.
class ResourceSource {
 public:
  virtual ~ResourceSource() = default;

  virtual std::string_view load(FourCharCode type, int id) = 0;
  virtual std::string_view getString(int id) = 0;
  virtual void releaseAll() = 0;
};

}  // namespace kestrow
