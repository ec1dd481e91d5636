// The action suites: a plug-in describes what it wants in descriptors, lists and references, and
// has the host play that as an event or answer it as a query.
//
// A container keeps a copy of what is put into it, and whatever a getter hands out is the caller's.
// UNCONFIRMED in all four tables: the order of the routines is known, the gaps between them are
// not.
#pragma once

#include "platform/host/types.h"

namespace host {

using ActionDescriptor = struct OpaqueDescriptor*;
using ActionList = struct OpaqueList*;
using ActionReference = struct OpaqueReference*;

// What GetType answers.
constexpr TypeId kTypeInteger = "long"_id;
constexpr TypeId kTypeFloat = "doub"_id;
constexpr TypeId kTypeUnitFloat = "UntF"_id;
constexpr TypeId kTypeText = "TEXT"_id;
constexpr TypeId kTypeBoolean = "bool"_id;
constexpr TypeId kTypeList = "VlLs"_id;
constexpr TypeId kTypeObject = "Objc"_id;
constexpr TypeId kTypeGlobalObject = "GlbO"_id;
constexpr TypeId kTypeEnumerated = "enum"_id;
constexpr TypeId kTypeReference = "obj "_id;
constexpr TypeId kTypeClass = "type"_id;
constexpr TypeId kTypeGlobalClass = "GlbC"_id;
constexpr TypeId kTypeAlias = "alis"_id;
constexpr TypeId kTypePath = "Pth "_id;
constexpr TypeId kTypeData = "tdta"_id;

struct DescriptorSuite {
  static constexpr const char* kName = "df135115-c769-11d0-8079-00c04fd7ec47";
  static constexpr int16_t kVersion = 2;

  Error (*Make)(ActionDescriptor* made);
  Error (*Free)(ActionDescriptor);
  Error (*GetType)(ActionDescriptor, TypeId key, TypeId* type);
  Error (*GetKey)(ActionDescriptor, uint32_t index, TypeId* key);
  Error (*HasKey)(ActionDescriptor, TypeId key, Boolean* has);
  Error (*GetCount)(ActionDescriptor, uint32_t* count);
  UnusedSlot unused6[3];
  Error (*PutInteger)(ActionDescriptor, TypeId key, int32_t value);
  Error (*PutFloat)(ActionDescriptor, TypeId key, double value);
  Error (*PutUnitFloat)(ActionDescriptor, TypeId key, TypeId unit, double value);
  Error (*PutString)(ActionDescriptor, TypeId key, const char* text);
  Error (*PutBoolean)(ActionDescriptor, TypeId key, Boolean value);
  Error (*PutList)(ActionDescriptor, TypeId key, ActionList list);
  Error (*PutObject)(ActionDescriptor, TypeId key, TypeId classId, ActionDescriptor object);
  UnusedSlot unused16;
  Error (*PutEnumerated)(ActionDescriptor, TypeId key, TypeId type, TypeId value);
  Error (*PutReference)(ActionDescriptor, TypeId key, ActionReference reference);
  Error (*PutClass)(ActionDescriptor, TypeId key, TypeId classId);
  UnusedSlot unused20;
  Error (*PutAlias)(ActionDescriptor, TypeId key, Handle alias);
  Error (*GetInteger)(ActionDescriptor, TypeId key, int32_t* value);
  Error (*GetFloat)(ActionDescriptor, TypeId key, double* value);
  Error (*GetUnitFloat)(ActionDescriptor, TypeId key, TypeId* unit, double* value);
  Error (*GetStringLength)(ActionDescriptor, TypeId key, uint32_t* length);
  Error (*GetString)(ActionDescriptor, TypeId key, char* text, uint32_t sizeWithNul);
  Error (*GetBoolean)(ActionDescriptor, TypeId key, Boolean* value);
  Error (*GetList)(ActionDescriptor, TypeId key, ActionList* list);
  Error (*GetObject)(ActionDescriptor, TypeId key, TypeId* classId, ActionDescriptor* object);
  Error (*GetGlobalObject)(ActionDescriptor, TypeId key, TypeId* classId, ActionDescriptor* object);
  Error (*GetEnumerated)(ActionDescriptor, TypeId key, TypeId* type, TypeId* value);
  Error (*GetReference)(ActionDescriptor, TypeId key, ActionReference* reference);
  Error (*GetClass)(ActionDescriptor, TypeId key, TypeId* classId);
  UnusedSlot unused34;
  Error (*GetAlias)(ActionDescriptor, TypeId key, Handle* alias);
  UnusedSlot unused36[7];
  Error (*PutData)(ActionDescriptor, TypeId key, int32_t length, const void* data);
  Error (*GetDataLength)(ActionDescriptor, TypeId key, int32_t* length);
  Error (*GetData)(ActionDescriptor, TypeId key, void* data);
};

// A reference names an object by a chain of forms, from the object outwards to its containers.
struct ReferenceSuite {
  static constexpr const char* kName = "df135117-c769-11d0-8079-00c04fd7ec47";
  static constexpr int16_t kVersion = 2;

  Error (*Make)(ActionReference* made);
  Error (*Free)(ActionReference);
  UnusedSlot unused2[2];
  Error (*PutName)(ActionReference, TypeId classId, const char* name);
  Error (*PutIndex)(ActionReference, TypeId classId, int32_t index);
  Error (*PutIdentifier)(ActionReference, TypeId classId, int32_t identifier);
  Error (*PutOffset)(ActionReference, TypeId classId, int32_t offset);
  Error (*PutEnumerated)(ActionReference, TypeId classId, TypeId type, TypeId value);
  Error (*PutProperty)(ActionReference, TypeId classId, TypeId key);
  Error (*PutClass)(ActionReference, TypeId classId);
};

struct ListSuite {
  static constexpr const char* kName = "df135116-c769-11d0-8079-00c04fd7ec47";
  static constexpr int16_t kVersion = 1;

  Error (*Make)(ActionList* made);
  Error (*Free)(ActionList);
  UnusedSlot unused2[2];
  Error (*PutInteger)(ActionList, int32_t value);
  UnusedSlot unused5[5];
  Error (*PutObject)(ActionList, TypeId classId, ActionDescriptor object);
  UnusedSlot unused11[2];
  Error (*PutReference)(ActionList, ActionReference reference);
};

// The dialog option of Play under which the host shows none.
constexpr int32_t kNeverShowDialogs = 2;

struct ControlSuite {
  static constexpr const char* kName = "bc1e4d70-f953-11d0-8d9f-00c04fd5f7ee";
  static constexpr int16_t kVersion = 2;

  // The arguments may be null, and so may the result that comes back.
  Error (*Play)(ActionDescriptor* result, TypeId event, ActionDescriptor arguments,
                int32_t dialogOption);
  Error (*Get)(ActionDescriptor* result, ActionReference reference);
  UnusedSlot unused2[2];
  Error (*StringIDToTypeID)(const char* identifier, TypeId* typeId);
};

}  // namespace host
