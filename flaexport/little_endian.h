// Numbers as Flash records and the preferences file hold them.
#pragma once

#include <cstdint>
#include <string>

namespace kestrow {

// The place of a number in a record.
struct Field {
  size_t offset;
  size_t size;
};

// Stores as many of the value's lowest bytes as the field has.
inline void writeLittleEndian(std::string& record, Field field, int64_t value) {
  for (size_t i = 0; i < field.size; ++i) {
    record.at(field.offset + i) = static_cast<char>(value >> 8 * i);
  }
}

}  // namespace kestrow
