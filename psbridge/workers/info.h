// Reading any property of any of the host's objects.
#pragma once

#include "psbridge/workers/form.h"

// A Boolean, an enumerated value or a class: an integer to Lisp, but not a quantity.
struct InfoCode {
  host::TypeId value;
};

// Holds nothing if the object lacks the key.
using InfoValue = std::variant<std::monostate, int32_t, double, InfoCode, std::string, HostObject>;

// Reads the key as whatever type it is stored in. Some types need `aux`, which receives the type
// of an enumerated value, the unit of a number, the class of an object or the length of a text. For
// a text it must first hold the size, with the NUL, beyond which the caller does not want it.
PsStatus psReadDescriptorKey(host::ActionDescriptor descriptor, host::TypeId key, InfoValue& out,
                             uint32_t* aux);

// Key 0 gives the descriptor of all the object's properties.
PsStatus psGetInfo(host::TypeId classId, host::TypeId key, InfoValue& out, uint32_t* aux);
PsStatus psGetInfoByIndex(int32_t index, host::TypeId classId, host::TypeId key, InfoValue& out,
                          uint32_t* aux);
PsStatus psGetInfoByIndexIndex(int32_t index, int32_t outerIndex, host::TypeId classId,
                               host::TypeId outerClassId, host::TypeId key, InfoValue& out,
                               uint32_t* aux);
PsStatus psGetInfoById(int32_t id, host::TypeId classId, host::TypeId key, InfoValue& out,
                       uint32_t* aux);
PsStatus psGetInfoByIdId(int32_t id, int32_t outerId, host::TypeId classId,
                         host::TypeId outerClassId, host::TypeId key, InfoValue& out,
                         uint32_t* aux);
PsStatus psGetBackgroundLayerInfo(host::TypeId key, InfoValue& out, uint32_t* aux);

// Integers and floats convert into each other, a float being cut towards zero. Any other mismatch
// gives kPsDoesNotFit. That, and a missing value, leave `out` as it is.
PsStatus psConvertInfo(const InfoValue& value, int32_t& out);
PsStatus psConvertInfo(const InfoValue& value, double& out);
PsStatus psConvertInfo(const InfoValue& value, std::string& out);

// Null unless the value is a descriptor.
host::ActionDescriptor descriptorIn(const InfoValue& value);
