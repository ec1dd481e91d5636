// What stands behind the descriptors, lists and references that a plug-in sees as handles.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/host/types.h"

namespace easel {

using host::TypeId;

// One step of a reference.
struct Form {
  enum class Kind { kName, kIndex, kIdentifier, kOffset, kEnumerated, kProperty, kClass };

  Kind kind;
  TypeId classId;
  int32_t number = 0;  // The index, identifier or offset.
  TypeId type = 0;     // Of an enumerated form.
  TypeId code = 0;     // The enumerated value, or the key of the property.
  std::string name = {};
};

struct Reference {
  std::vector<Form> forms;
};

struct Entry;
struct Value;

// Keys stay in the order in which they were first put.
struct Descriptor {
  std::vector<Entry> entries;

  void put(TypeId key, Value value);
  const Value* find(TypeId key) const;

  // Null if the key is missing or holds another type.
  template <typename T>
  const T* get(TypeId key) const;
};

struct List {
  std::vector<Value> items;
};

struct UnitFloat {
  TypeId unit;
  double value;
};

struct Enumerated {
  TypeId type;
  TypeId value;
};

struct Class {
  TypeId id;
};

struct Object {
  TypeId classId;
  Descriptor fields;
};

struct Alias {
  std::string path;
};

struct Data {
  std::string bytes;
};

struct Value : std::variant<int32_t, double, UnitFloat, std::string, bool, List, Object, Enumerated,
                            Reference, Class, Alias, Data> {
  using variant::variant;

  TypeId type() const;
};

struct Entry {
  TypeId key;
  Value value;
};

template <typename T>
const T* Descriptor::get(TypeId key) const {
  const Value* value = find(key);
  return value ? std::get_if<T>(value) : nullptr;
}

constexpr host::Error kFileNotFound = -43;
constexpr host::Error kWriteFailed = -20;
constexpr host::Error kWrongType = -1700;
constexpr host::Error kNoSuchObject = -1728;
constexpr host::Error kNotAvailable = -25920;

// What comes of playing an event or of asking for an object.
struct Answer {
  host::Error error = host::kNoError;
  std::optional<Descriptor> result = Descriptor{};
};

inline Answer refusal(host::Error error) { return {error, std::nullopt}; }

}  // namespace easel
